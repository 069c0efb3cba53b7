'use strict';
// What the browser printed, read by readers we did not write: pdfinfo for
// the pages and their sizes, pdftoppm for their pixels (one-dot lines, no
// smoothing), and the native page checker for the pattern on them.

const fs = require('fs');
const path = require('path');
const { run, pageCheck, near, check, savedOutput } = require('./web_test');

const kDpi = 200;

// Each page's size in points, in page order.
function pageSizes(pdf) {
    const info = run('pdfinfo', ['-f', '1', '-l', '9999', pdf]);
    const sizes = [];
    for (const match of info.matchAll(/^Page\s+\d+\s+size:\s+([\d.]+) x ([\d.]+) pts/gm)) {
        sizes.push({ width: Number(match[1]), height: Number(match[2]) });
    }
    const rotations = [...info.matchAll(/^Page\s+\d+\s+rot:\s+(\d+)/gm)].map((m) => Number(m[1]));
    check(rotations.every((r) => r === 0), `pages turned: ${rotations}`);
    return sizes;
}

// The pages rendered as PPM files, in page order.
function renderPages(pdf, dpi = kDpi) {
    const stem = pdf.replace(/\.pdf$/, '');
    run('pdftoppm', ['-r', String(dpi), '-aa', 'no', '-aaVector', 'no', pdf, stem]);
    const folder = path.dirname(pdf);
    const base = path.basename(stem);
    return fs.readdirSync(folder)
        .filter((name) => name.startsWith(base + '-') && name.endsWith('.ppm'))
        .sort((a, b) => Number(a.slice(base.length + 1, -4)) - Number(b.slice(base.length + 1, -4)))
        .map((name) => path.join(folder, name));
}

// The paper's size in points as it lies, landscape or portrait.
const kPaperPoints = {
    letter: { width: 612, height: 792 },
    a4: { width: 595.276, height: 841.89 },
};

function checkPageSize(size, paper, landscape, what) {
    const points = kPaperPoints[paper];
    const expected = landscape ? { width: points.height, height: points.width } : points;
    near(size.width, expected.width, 1, `${what}: the page's width in points`);
    near(size.height, expected.height, 1, `${what}: the page's height in points`);
}

// The pattern of the entries on the page: r1, r2, the tab and the arc's top.
function checkPatternPage(ppm, entries, margin) {
    return pageCheck(['pattern', ppm, String(kDpi), entries.d1, entries.d2, entries.l, String(margin)]);
}

function checkTiledSheets(ppms, entries, paper, margin) {
    return pageCheck(['tiles', String(kDpi), entries.d1, entries.d2, entries.l, paper, String(margin), ...ppms]);
}

// The ink's box on the page, in dots.
function inkBox(ppm) {
    const [x, y, width, height] = pageCheck(['inkbox', ppm]).trim().split(/\s+/).map(Number);
    return { x, y, width, height };
}

module.exports = { kDpi, pageSizes, renderPages, checkPageSize, checkPatternPage, checkTiledSheets, inkBox,
                   savedOutput };
