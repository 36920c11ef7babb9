#!/usr/bin/env python3
"""Prints the include graph of the program's sources by layer and flags every include
that runs up a layer (standard library only).

Layers, lowest first; a file may include its own layer and any layer below it:

  res       res/: tables of resources (templates, menus, command numbers, images);
            they include nothing of ours, so every layer may read them
  platform  platform/: the stand-in for the handheld's system
  store     store/ without widgets: the store's operations and queries
  engines   astro/ and tools/ without widgets: the engines and their formats
  display   display/ except the dialogs: colours, painted dialogs and texts
  dialogs   the dialogs (*_dlg) and the widget helpers of store/, astro/, tools/
  app       app/: the application, the main window and the command table
  driver    driver/: the automation driver

A file is "with widgets" when its source is listed for quorlith_ui in its folder's
sources.cmake; a header goes with the source of the same name.

Some headers belong to a few layers only, and a file of any other layer may not reach
them, by its own include or through the headers it includes: the registry is the
store's (above it only the application, which opens the store file, and the driver,
which inspects it), and the registry's and the store's own helpers stay in their layer.

  scripts/include_graph.py            layers, their files and the includes between layers
  scripts/include_graph.py --files    every file with the project files it includes
  scripts/include_graph.py --mermaid  the layer graph as a mermaid flowchart
  scripts/include_graph.py --check    only the includes that run up or reach a header
                                      kept to other layers; status 1 if any
"""

import argparse
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
LAYERS = ["res", "platform", "store", "engines", "display", "dialogs", "app", "driver"]
FOLDERS = ["res", "platform", "store", "astro", "tools", "display", "app", "driver"]
CORE_LAYER = {
    "res": "res",
    "platform": "platform",
    "store": "store",
    "astro": "engines",
    "tools": "engines",
    "display": "display",
    "app": "app",
    "driver": "driver",
}
# Header: the layers whose files may reach it.
KEPT = {
    "platform/registry.h": {"platform", "store", "app", "driver"},
    "platform/registry_sqlite.h": {"platform"},
    "platform/registry_test_hooks.h": {"platform"},  # and the tests
    "store/store_access.h": {"store"},
    "store/key_writer.h": {"store"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
UI_SOURCES = re.compile(r"target_sources\(\s*quorlith_ui\b([^)]*)\)", re.DOTALL)


def ui_stems():
    """Paths without suffix ("store/add_city_dlg") of every source built into quorlith_ui."""
    stems = set()
    for cmake in ROOT.glob("*/sources.cmake"):
        for block in UI_SOURCES.findall(cmake.read_text(encoding="utf-8")):
            for word in block.split():
                if word.endswith(".cpp"):
                    stems.add(word[: -len(".cpp")])
    return stems


def layer_of(path, ui):
    """The layer of a file given relative to the root ("store/add_city_dlg.h")."""
    folder = path.split("/", 1)[0]
    stem = path.rsplit(".", 1)[0]
    if folder in ("store", "astro", "tools") and stem in ui:
        return "dialogs"
    if folder == "display" and stem.endswith("_dlg"):
        return "dialogs"
    return CORE_LAYER[folder]


def sources():
    files = []
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                files.append(path.relative_to(ROOT).as_posix())
    return files


def graph():
    """{file: [project files it includes]} for every source of the layered folders."""
    known = set(sources())
    edges = {}
    for path in known:
        text = (ROOT / path).read_text(encoding="utf-8")
        edges[path] = sorted({inc for inc in INCLUDE.findall(text) if inc in known})
    return edges


def upward(edges, layer):
    """(file, included file) for each include that runs up a layer."""
    rank = {name: i for i, name in enumerate(LAYERS)}
    return [
        (path, inc)
        for path in sorted(edges)
        for inc in edges[path]
        if rank[layer[inc]] > rank[layer[path]]
    ]


def reaching(edges, layer):
    """(file, kept header, chain of includes) for each file that reaches a header kept
    to other layers; the chain is the shortest, from the file's own include."""
    found = []
    for path in sorted(edges):
        # Breadth first, so each header is met first by its shortest chain.
        chains = {inc: [inc] for inc in edges[path]}
        queue = list(edges[path])
        while queue:
            here = queue.pop(0)
            for inc in edges.get(here, []):
                if inc not in chains and inc != path:
                    chains[inc] = chains[here] + [inc]
                    queue.append(inc)
        for header, allowed in KEPT.items():
            if header in chains and layer[path] not in allowed and path != header:
                found.append((path, header, chains[header]))
    return found


def layer_edges(edges, layer):
    counts = collections.Counter()
    for path, includes in edges.items():
        for inc in includes:
            if layer[inc] != layer[path]:
                counts[(layer[path], layer[inc])] += 1
    return counts


def print_layers(edges, layer):
    by_layer = collections.defaultdict(list)
    for path in sorted(edges):
        by_layer[layer[path]].append(path)
    counts = layer_edges(edges, layer)
    for name in reversed(LAYERS):
        files = by_layer.get(name, [])
        print(f"{name} ({len(files)} files)")
        below = [(to, n) for (frm, to), n in sorted(counts.items()) if frm == name]
        for to, n in sorted(below, key=lambda item: -LAYERS.index(item[0])):
            print(f"  includes {to}: {n}")
        print("  " + " ".join(pathlib.PurePosixPath(f).stem for f in _stems(files)))


def _stems(files):
    seen, out = set(), []
    for f in files:
        stem = f.rsplit(".", 1)[0]
        if stem not in seen:
            seen.add(stem)
            out.append(f)
    return out


def print_files(edges, layer):
    for path in sorted(edges, key=lambda p: (LAYERS.index(layer[p]), p)):
        print(f"[{layer[path]}] {path}")
        for inc in edges[path]:
            print(f"    {inc}  [{layer[inc]}]")


LABELS = {
    "res": "res/",
    "platform": "platform/",
    "store": "store/ without widgets",
    "engines": "astro/, tools/ without widgets",
    "display": "display/ but its dialogs",
    "dialogs": "*_dlg and their widget helpers",
    "app": "app/",
    "driver": "driver/",
}


def print_mermaid(edges, layer):
    """One node per layer and one arrow per pair of layers with an include between them."""
    counts = layer_edges(edges, layer)
    print("flowchart TD")
    for name in reversed(LAYERS):
        print(f'  {name}["<b>{name}</b><br/>{LABELS[name]}"]')
    for frm, to in sorted(counts, key=lambda e: (-LAYERS.index(e[0]), -LAYERS.index(e[1]))):
        print(f"  {frm} --> {to}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--files", action="store_true", help="every file and its includes")
    mode.add_argument("--mermaid", action="store_true", help="the layer graph for mermaid")
    mode.add_argument("--check", action="store_true", help="only the includes that run up")
    args = parser.parse_args()

    edges = graph()
    ui = ui_stems()
    layer = {path: layer_of(path, ui) for path in edges}
    wrong = upward(edges, layer)
    kept = reaching(edges, layer)
    if args.files:
        print_files(edges, layer)
    elif args.mermaid:
        print_mermaid(edges, layer)
    elif not args.check:
        print_layers(edges, layer)
    if wrong:
        print(f"\n{len(wrong)} include(s) run up a layer:", file=sys.stderr)
        for path, inc in wrong:
            print(f"  {path} [{layer[path]}] includes {inc} [{layer[inc]}]", file=sys.stderr)
    if kept:
        print(f"\n{len(kept)} file(s) reach a header kept to other layers:", file=sys.stderr)
        for path, header, chain in kept:
            print(f"  {path} [{layer[path]}] reaches {header} by " + " > ".join(chain),
                  file=sys.stderr)
    if wrong or kept:
        return 1
    if args.check:
        print(
            f"include_graph: {sum(map(len, edges.values()))} includes, none runs up a layer "
            f"or reaches a header kept to other layers"
        )
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:  # a pager or head stopped reading
        sys.exit(0)
