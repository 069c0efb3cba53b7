'use strict';
// The Linux exporter's files, what the page's downloads must be byte for
// byte: quillmere-pattern run with the same entries, paper and factors.

const fs = require('fs');
const path = require('path');
const { config, check, run } = require('./web_test');

// The file that `quillmere-pattern D1 D2 L --paper P [--scale-x X --scale-y Y]`
// writes, as bytes.
function exporterFile(folder, entries, paper, format, scale = null) {
    check(config.patternProgram && fs.existsSync(config.patternProgram),
          `no Linux quillmere-pattern to compare with (QUILLMERE_PATTERN_PROGRAM is "${config.patternProgram}"); ` +
          'build the default preset first');
    const file = path.join(folder, `expected.${format}`);
    const args = [entries.d1, entries.d2, entries.l, '--paper', paper];
    if (scale) args.push('--scale-x', String(scale.across), '--scale-y', String(scale.down));
    run(config.patternProgram, [...args, '-o', file], { env: { ...process.env, LC_ALL: 'C.UTF-8' } });
    return fs.readFileSync(file);
}

// Where two files part, for the message.
function firstDifference(a, b) {
    const length = Math.min(a.length, b.length);
    for (let i = 0; i < length; ++i) if (a[i] !== b[i]) return i;
    return a.length === b.length ? -1 : length;
}

function describeDifference(saved, expected) {
    const at = firstDifference(saved, expected);
    const show = (bytes) => JSON.stringify(bytes.subarray(Math.max(0, at - 20), at + 40).toString('latin1'));
    return `${saved.length} bytes against ${expected.length}, first differing at byte ${at}: ${show(saved)} ` +
           `against ${show(expected)}`;
}

module.exports = { exporterFile, describeDifference };
