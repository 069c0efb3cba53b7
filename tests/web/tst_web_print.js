'use strict';
// Print from the page, as the desktop's: the print view that the browser
// prints, printed with Page.printToPDF at the CSS page size and measured as
// the Linux page checks measure a printed pattern (r1, r2, the tab, the
// outer arc's top); a big pattern asks before tiling, Yes giving sheets that
// assemble by their crosses, No printing nothing.

const path = require('path');
const { test, table, main, same, check } = require('./web_test');
const { FormPage } = require('./form_page');
const printed = require('./printed_pages');

async function printToPdf(form, folder, name) {
    const pdf = path.join(folder, name + '.pdf');
    await form.page.printToPdf(pdf);
    printed.savedOutput(pdf, `web-${name}.pdf`);
    return pdf;
}

table('one landscape page at full scale', [
    { name: 'worked example on Letter, D1 1, D2 2, L 2', paper: 'letter', d1: '1', d2: '2', l: '2' },
    { name: 'worked example on A4, D1 1, D2 2, L 2', paper: 'a4', d1: '1', d2: '2', l: '2' },
    { name: 'wider than half a turn on Letter, D1 1, D2 3, L 1', paper: 'letter', d1: '1', d2: '3', l: '1' },
    { name: 'wider than half a turn on A4, D1 1, D2 3, L 1', paper: 'a4', d1: '1', d2: '3', l: '1' },
    { name: 'a half-inch margin on Letter, D1 1, D2 2, L 2', paper: 'letter', d1: '1', d2: '2', l: '2', margin: '0.5' },
    { name: 'by Alt+P on Letter, D1 1, D2 2, L 2', paper: 'letter', d1: '1', d2: '2', l: '2', accessKey: true },
], async ({ browser, url, folder }, row) => {
    const form = await FormPage.open(browser, url);
    await form.choosePaper(row.paper);
    if (row.margin) {
        await form.typeInto('margin', row.margin);
        same(await form.margin(), Number(row.margin), 'the margin typed');
    }
    check(!(await form.calculate(row.d1, row.d2, row.l)), 'Calculate showed a box');
    const r1 = await form.text('lblr1');
    const { asked, printed: prints } = await form.print([], { accessKey: !!row.accessKey });
    same(asked, [], 'questions');
    same(prints, 1, 'prints started');
    const name = `print-${row.paper}-${row.d1}-${row.d2}-${row.l}${row.margin ? '-margin-' + row.margin : ''}${row.accessKey ? '-alt-p' : ''}`;
    const pdf = await printToPdf(form, folder, name);
    const sizes = printed.pageSizes(pdf);
    same(sizes.length, 1, 'pages printed');
    printed.checkPageSize(sizes[0], row.paper, true, 'the page');
    const [page] = printed.renderPages(pdf);
    printed.checkPatternPage(page, row, await form.margin());
    // The window is as it was.
    same(await form.text('lblr1'), r1, 'r1 after Print');
    check(await form.enabled('cmdPrint'), 'Print is disabled after printing');
});

const kBig = { d1: '4', d2: '16', l: '8' };

test('a big pattern: Yes prints tiled sheets that assemble', async ({ browser, url, folder }) => {
    const form = await FormPage.open(browser, url);
    await form.choosePaper('letter');
    check(!(await form.calculate(kBig.d1, kBig.d2, kBig.l)), 'Calculate showed a box');
    const { asked, printed: prints } = await form.print(['Yes']);
    same(asked.length, 1, 'questions asked');
    same(asked[0].title, 'Quillmere', 'the question\'s title');
    same(asked[0].icon, 'question', 'the question\'s icon');
    same(asked[0].buttons, ['Yes', 'No'], 'the question\'s buttons');
    check(/\b\d+ sheets\b/.test(asked[0].text) && /letter/i.test(asked[0].text),
          `the question names no sheets of Letter: ${asked[0].text}`);
    same(prints, 1, 'prints started');
    const pdf = await printToPdf(form, folder, 'print-tiled-letter-4-16-8');
    const sizes = printed.pageSizes(pdf);
    check(sizes.length > 2, `${sizes.length} pages printed`);
    // Each page is the paper's size, as the sheet lies on it.
    sizes.forEach((size, i) => {
        const landscape = size.width > size.height;
        printed.checkPageSize(size, 'letter', landscape, `page ${i + 1}`);
    });
    const pages = printed.renderPages(pdf);
    same(pages.length, sizes.length, 'pages rendered');
    console.log('      ' + printed.checkTiledSheets(pages, kBig, 'letter', await form.margin()).trim());
});

test('a big pattern: No prints nothing', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.choosePaper('letter');
    check(!(await form.calculate(kBig.d1, kBig.d2, kBig.l)), 'Calculate showed a box');
    const { asked, printed: prints } = await form.print(['No']);
    same(asked.length, 1, 'questions asked');
    same(asked[0].buttons, ['Yes', 'No'], 'the question\'s buttons');
    same(prints, 0, 'prints started');
    check(await form.enabled('cmdPrint'), 'Print is disabled after No');
});

// A sector so near a full turn that the tab would lie over the pattern's
// start (1, 2, 0.01: 359.9 degrees): Print asks first whether to print it
// in pieces, each with its own tab; Yes prints them (a tiling question
// after it answered Yes too), No prints nothing.
const kPiecesQuestion = /^The glue tab would lie over the start of the pattern\. Print the pattern in (\d+) pieces instead, each with its own glue tab\?$/;
table('a tab over the pattern\'s start asks for pieces', [
    { name: 'Yes: the pieces printed', yes: true },
    { name: 'No: nothing printed', yes: false },
], async ({ browser, url, folder }, row) => {
    const form = await FormPage.open(browser, url);
    await form.choosePaper('letter');
    check(!(await form.calculate('1', '2', '0.01')), 'Calculate showed a box');
    same(await form.text('lblTheta'), '359.9', 'theta');
    const answers = row.yes ? ['Yes', 'Yes'] : ['No'];
    const { asked, printed: prints } = await form.print(answers);
    check(asked.length >= 1, 'Print asked nothing');
    const match = kPiecesQuestion.exec(asked[0].text);
    check(match && Number(match[1]) > 1, `the first question: ${JSON.stringify(asked[0].text)}`);
    same(asked[0].title, 'Quillmere', 'the question\'s title');
    same(asked[0].buttons, ['Yes', 'No'], 'the question\'s buttons');
    if (!row.yes) {
        same(asked.length, 1, 'questions after No');
        same(prints, 0, 'prints started');
        return;
    }
    same(prints, 1, 'prints started');
    const pdf = await printToPdf(form, folder, 'print-pieces-letter-1-2-0.01');
    const sizes = printed.pageSizes(pdf);
    check(sizes.length >= 1, 'no page printed');
    sizes.forEach((size, i) => printed.checkPageSize(size, 'letter', size.width > size.height, `page ${i + 1}`));
});

main();
