// Reads [region, ...] as JSON on stdin and prints, for each, the newer metadata's
// fixed-line national number pattern and possible lengths.
'use strict';
const lpn = require('google-libphonenumber');

const util = lpn.PhoneNumberUtil.getInstance();
let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', () => {
  const out = JSON.parse(input).map((region) => {
    const m = util.getMetadataForRegion(region);
    const fixed = m.getFixedLine();
    let lengths = fixed.possibleLengthArray();
    if (!lengths.length || lengths[0] === -1) lengths = m.getGeneralDesc().possibleLengthArray();
    return { pattern: fixed.getNationalNumberPattern(), lengths };
  });
  process.stdout.write(JSON.stringify(out));
});
