'use strict';
// The page checker judged before it judges the browser: it passes the
// core's own print of a pattern and the exporter's own tiled sheets, and
// fails each of them against a wrong expectation.

const fs = require('fs');
const path = require('path');
const { table, main, check, config, pageCheck, run } = require('./web_test');
const printed = require('./printed_pages');

function fails(args) {
    try {
        pageCheck(args);
    } catch (error) {
        return true;
    }
    return false;
}

table('the pattern check', [
    { name: 'Letter, 1 2 2', paper: 'letter', d1: '1', d2: '2', l: '2', wrong: { l: '2.1' } },
    { name: 'A4, 1 3 1, a wrong margin', paper: 'a4', d1: '1', d2: '3', l: '1', wrong: { margin: '0.3' } },
    { name: 'A4, 1 2 2, a wrong D2', paper: 'a4', d1: '1', d2: '2', l: '2', wrong: { d2: '2.05' } },
], async ({ folder }, row) => {
    const pdf = path.join(folder, 'print.pdf');
    pageCheck(['print', row.d1, row.d2, row.l, row.paper, '0.25', pdf]);
    const [page] = printed.renderPages(pdf);
    printed.checkPatternPage(page, row, 0.25);
    const wrong = { ...row, margin: '0.25', ...row.wrong };
    check(fails(['pattern', page, String(printed.kDpi), wrong.d1, wrong.d2, wrong.l, wrong.margin]),
          `the check passed a wrong expectation: ${JSON.stringify(row.wrong)}`);
});

table('the tiled sheets check', [
    { name: '4 16 8 on Letter', d1: '4', d2: '16', l: '8', paper: 'letter' },
], async ({ folder }, row) => {
    check(config.patternProgram && fs.existsSync(config.patternProgram), 'no Linux quillmere-pattern');
    const pdf = path.join(folder, 'tiles.pdf');
    run(config.patternProgram, [row.d1, row.d2, row.l, '--paper', row.paper, '-o', pdf]);
    const pages = printed.renderPages(pdf);
    // The exporter keeps the sheets' own margin.
    printed.checkTiledSheets(pages, row, row.paper, 0.4);
    check(fails(['tiles', String(printed.kDpi), row.d1, row.d2, row.l, row.paper, '0.5', ...pages]),
          'the check passed sheets planned with another margin');
    check(fails(['tiles', String(printed.kDpi), row.d1, row.d2, row.l, row.paper, '0.4', ...pages.slice(0, -1)]),
          'the check passed a missing sheet');
});

main({ browser: false });
