'use strict';
// The printer's scale in the browser: the calibration sheet printed on the
// chosen paper, the bars' measured lengths remembered as factors (the bar
// over what it measured) kept across visits, every later print stretched by
// them along the paper's own sides and every download written with them,
// and all of it forgotten again.

const fs = require('fs');
const path = require('path');
const { test, main, same, check, near, fail, pageCheck } = require('./web_test');
const { FormPage } = require('./form_page');
const printed = require('./printed_pages');
const { exporterFile, describeDifference } = require('./exporter_files');

// A4's bars of 150 and 190 mm measured as 125 and 200: factors 1.2 across
// the paper and 0.95 along it, each the double nearest its decimal.
const kMeasured = { across: '125', down: '200' };

async function printedInkBox(form, folder, name) {
    const { asked, printed: prints } = await form.print();
    same(asked, [], `${name}: questions`);
    same(prints, 1, `${name}: prints started`);
    const pdf = path.join(folder, name + '.pdf');
    await form.page.printToPdf(pdf);
    printed.savedOutput(pdf, `web-${name}.pdf`);
    const sizes = printed.pageSizes(pdf);
    same(sizes.length, 1, 'pages printed');
    printed.checkPageSize(sizes[0], 'a4', true, 'the page');
    return printed.inkBox(printed.renderPages(pdf)[0]);
}

function expectedFactors() {
    const [acrossMm, downMm] = pageCheck(['bars', 'a4']).trim().split(/\s+/).map(Number);
    return { across: acrossMm / Number(kMeasured.across), down: downMm / Number(kMeasured.down) };
}

test('the calibration sheet prints on the chosen paper', async ({ browser, url, folder }) => {
    const form = await FormPage.open(browser, url);
    await form.choosePaper('a4');
    const before = await form.prints();
    await form.click('calibrate');
    await form.page.waitFor('Number(document.body.dataset.printJobs || 0) > ' + before, 5000, 'the calibration sheet to print');
    const pdf = path.join(folder, 'calibration-a4.pdf');
    await form.page.printToPdf(pdf);
    printed.savedOutput(pdf, 'web-calibration-a4.pdf');
    const sizes = printed.pageSizes(pdf);
    same(sizes.length, 1, 'pages printed');
    printed.checkPageSize(sizes[0], 'a4', sizes[0].width > sizes[0].height, 'the sheet');
    // The bars at full scale: the ink reaches at least as far as each.
    const ink = printed.inkBox(printed.renderPages(pdf)[0]);
    const [acrossMm, downMm] = pageCheck(['bars', 'a4']).trim().split(/\s+/).map(Number);
    const dots = (mm) => mm / 25.4 * printed.kDpi;
    const portrait = sizes[0].height > sizes[0].width;
    const [inkAcross, inkDown] = portrait ? [ink.width, ink.height] : [ink.height, ink.width];
    check(inkAcross >= dots(acrossMm) - 2, `the ink spans ${inkAcross} dots across, the bar ${dots(acrossMm)}`);
    check(inkDown >= dots(downMm) - 2, `the ink spans ${inkDown} dots down, the bar ${dots(downMm)}`);
});

test('a remembered scale stretches the page along the paper\'s sides', async ({ browser, url, folder }) => {
    await browser.downloadInto(folder);
    let form = await FormPage.open(browser, url);
    await form.choosePaper('a4');
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    const plain = await printedInkBox(form, folder, 'scale-none-a4-1-2-2');
    const noneShown = await form.text('scaleShown');

    await form.typeInto('measuredAcross', kMeasured.across);
    await form.typeInto('measuredDown', kMeasured.down);
    await form.click('rememberScale');
    const factors = expectedFactors();
    same(factors, { across: 1.2, down: 0.95 }, 'the factors');
    const shown = await form.text('scaleShown');
    check(shown !== noneShown && shown.includes('1.2') && shown.includes('0.95'),
          `the scale shown: ${JSON.stringify(shown)} (before: ${JSON.stringify(noneShown)})`);

    // Kept across visits.
    await form.page.reload();
    form = new FormPage(form.page);
    await form.ready();
    same(await form.text('scaleShown'), shown, 'the scale shown after a reload');
    await form.choosePaper('a4');
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    const stretched = await printedInkBox(form, folder, 'scale-remembered-a4-1-2-2');
    // The page lies landscape: the paper's width runs down it, its length across.
    near(stretched.height / plain.height, factors.across, 0.004, 'the stretch down the landscape page');
    near(stretched.width / plain.width, factors.down, 0.004, 'the stretch across the landscape page');

    // The download takes the same factors.
    const saved = await browser.download(folder, () => form.click('savePdf'));
    const bytes = fs.readFileSync(saved.file);
    const expected = exporterFile(folder, { d1: '1', d2: '2', l: '2' }, 'a4', 'pdf', factors);
    if (!bytes.equals(expected)) fail(`the scaled transition.pdf differs: ${describeDifference(bytes, expected)}`);
    fs.rmSync(saved.file);

    // Forgotten: shown as none, and the page full scale again.
    await form.click('forgetScale');
    same(await form.text('scaleShown'), noneShown, 'the scale shown once forgotten');
    const again = await printedInkBox(form, folder, 'scale-forgotten-a4-1-2-2');
    same(again, plain, 'the ink once the scale is forgotten');
});

test('the margin is kept across visits', async ({ browser, url }) => {
    let form = await FormPage.open(browser, url);
    same(await form.margin(), 0.25, 'the margin at first');
    await form.typeInto('margin', '0.5');
    await form.page.press('Tab');
    await form.page.reload();
    form = new FormPage(form.page);
    await form.ready();
    same(await form.margin(), 0.5, 'the margin after a reload');
});

main();
