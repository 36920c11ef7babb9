// Reads [[region, national number], ...] as JSON on stdin and prints, for
// each, whether the newer metadata takes it as a valid fixed-line number and
// the length of its geographical area code.
'use strict';
const lpn = require('google-libphonenumber');

const util = lpn.PhoneNumberUtil.getInstance();
const T = lpn.PhoneNumberType;
let input = '';
process.stdin.on('data', (d) => { input += d; });
process.stdin.on('end', () => {
  const out = JSON.parse(input).map(([region, nsn]) => {
    const n = util.parse(nsn, region);
    const type = util.getNumberType(n);
    return {
      valid: util.isValidNumberForRegion(n, region),
      fixed: type === T.FIXED_LINE || type === T.FIXED_LINE_OR_MOBILE,
      areaLength: util.getLengthOfGeographicalAreaCode(n),
    };
  });
  process.stdout.write(JSON.stringify(out));
});
