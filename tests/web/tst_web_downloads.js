'use strict';
// The page's files to download: transition.pdf, .svg and .dxf, each byte
// for byte what the Linux quillmere-pattern writes for the same entries and
// paper.

const fs = require('fs');
const { table, main, same, check, fail } = require('./web_test');
const { FormPage } = require('./form_page');
const { exporterFile, describeDifference } = require('./exporter_files');

const kButtons = { pdf: 'savePdf', svg: 'saveSvg', dxf: 'saveDxf' };

table('a download is the exporter\'s file', [
    { name: 'PDF of 1 2 2 on Letter', d1: '1', d2: '2', l: '2', paper: 'letter', format: 'pdf' },
    { name: 'SVG of 1 2 2 on Letter', d1: '1', d2: '2', l: '2', paper: 'letter', format: 'svg' },
    { name: 'DXF of 1 2 2 on Letter', d1: '1', d2: '2', l: '2', paper: 'letter', format: 'dxf' },
    { name: 'PDF of 1 2 2 on A4', d1: '1', d2: '2', l: '2', paper: 'a4', format: 'pdf' },
    { name: 'tiled PDF of 4 16 8 on A4', d1: '4', d2: '16', l: '8', paper: 'a4', format: 'pdf' },
    { name: 'SVG of 3 1 0.5, the diameters swapped', d1: '3', d2: '1', l: '0.5', paper: 'letter', format: 'svg' },
    { name: 'DXF of 4 16 8 on A4', d1: '4', d2: '16', l: '8', paper: 'a4', format: 'dxf' },
], async ({ browser, url, folder }, row) => {
    await browser.downloadInto(folder);
    const form = await FormPage.open(browser, url);
    await form.choosePaper(row.paper);
    check(!(await form.calculate(row.d1, row.d2, row.l)), 'Calculate showed a box');
    const saved = await browser.download(folder, () => form.click(kButtons[row.format]));
    same(saved.name, `transition.${row.format}`, 'the name offered');
    const bytes = fs.readFileSync(saved.file);
    const expected = exporterFile(folder, row, row.paper, row.format);
    if (!bytes.equals(expected)) fail(`transition.${row.format} differs: ${describeDifference(bytes, expected)}`);
});

main();
