#!/usr/bin/env node
// Turns the Natural Earth 1:110m land TopoJSON of the world-atlas package into
// plain longitude/latitude rings for the drawing scripts, as JSON on stdout:
//   {"rings": [{"ring": [[lon, lat], ...], "coasts": [[[lon, lat], ...], ...]}, ...]}
// A ring is a closed polygon outline (outer or hole) for filling; its coasts
// are the same outline with the cuts along the 180th meridian left out, for
// drawing. Longitudes are
// unwrapped so that no step between neighbours exceeds 180 degrees: a ring
// that crosses the antimeridian runs past +-180 and the drawing scripts add
// copies shifted by 360 degrees. A ring that goes once round a pole
// (Antarctica) is closed along that pole.
'use strict';

const fs = require('fs');
const path = require('path');

const source = path.join(__dirname, 'node_modules', 'world-atlas', 'land-110m.json');
const topology = JSON.parse(fs.readFileSync(source, 'utf8'));

const [scaleX, scaleY] = topology.transform.scale;
const [shiftX, shiftY] = topology.transform.translate;

// Quantized arcs are delta-encoded integer positions.
const arcs = topology.arcs.map((arc) => {
  let x = 0;
  let y = 0;
  return arc.map(([dx, dy]) => {
    x += dx;
    y += dy;
    return [x * scaleX + shiftX, y * scaleY + shiftY];
  });
});

function arcPoints(index) {
  // A negative index ~i names arc i walked backwards.
  return index < 0 ? arcs[~index].slice().reverse() : arcs[index];
}

function ringPoints(arcIndexes) {
  const points = [];
  for (const index of arcIndexes) {
    const pts = arcPoints(index);
    // Consecutive arcs share their joining point.
    points.push(...(points.length ? pts.slice(1) : pts));
  }
  return points;
}

function unwrap(points) {
  const out = [points[0].slice()];
  for (let k = 1; k < points.length; k++) {
    let lon = points[k][0];
    const previous = out[k - 1][0];
    while (lon - previous > 180) lon -= 360;
    while (lon - previous < -180) lon += 360;
    out.push([lon, points[k][1]]);
  }
  return out;
}

const onAntimeridian = (lon) => Math.abs(Math.abs(lon) - 180) < 1e-9;

// The source cuts some islands (Wrangel, Fiji) along the antimeridian; such a
// cut is a run along one meridian at +-180, not a coastline.
function coastPieces(original, unwrapped) {
  const pieces = [];
  let current = [unwrapped[0]];
  for (let k = 1; k < unwrapped.length; k++) {
    const cut =
      onAntimeridian(original[k - 1][0]) &&
      onAntimeridian(original[k][0]) &&
      Math.abs(unwrapped[k][0] - unwrapped[k - 1][0]) < 1e-9;
    if (cut) {
      if (current.length > 1) pieces.push(current);
      current = [unwrapped[k]];
    } else {
      current.push(unwrapped[k]);
    }
  }
  if (current.length > 1) pieces.push(current);
  return pieces;
}

function closeAroundPole(unwrapped) {
  const first = unwrapped[0];
  const last = unwrapped[unwrapped.length - 1];
  if (Math.abs(last[0] - first[0]) < 180) return unwrapped;
  const meanLat = unwrapped.reduce((sum, p) => sum + p[1], 0) / unwrapped.length;
  const pole = meanLat < 0 ? -90 : 90;
  return [...unwrapped, [last[0], pole], [first[0], pole], first.slice()];
}

const round = (v) => Math.round(v * 1e6) / 1e6;
const roundPoints = (pts) => pts.map(([lon, lat]) => [round(lon), round(lat)]);

const rings = [];
for (const geometry of topology.objects.land.geometries) {
  const polygons = geometry.type === 'Polygon' ? [geometry.arcs] : geometry.arcs;
  for (const polygon of polygons) {
    for (const ring of polygon) {
      const original = ringPoints(ring);
      const unwrapped = unwrap(original);
      rings.push({
        ring: roundPoints(closeAroundPole(unwrapped)),
        coasts: coastPieces(original, unwrapped).map(roundPoints),
      });
    }
  }
}

process.stdout.write(JSON.stringify({ rings }) + '\n');
