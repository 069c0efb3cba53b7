'use strict';
// The site opened from disk, as a file:// address: the page loads,
// Calculate gives the digits, About opens, and Print's page is the paper's.

const path = require('path');
const { pathToFileURL } = require('url');
const { test, main, same, check, config } = require('./web_test');
const { FormPage } = require('./form_page');
const printed = require('./printed_pages');

const fileUrl = () => pathToFileURL(path.join(config.site, 'index.html')).href;

test('opened from disk: Calculate, About and Print work', async ({ browser, folder }) => {
    const form = await FormPage.open(browser, fileUrl());
    same(form.page.errors, [], 'the page\'s errors');
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    same(await form.results(), ['14.0', '87.3', '2.06', '4.12'], 'the results');
    await form.click('Command3');
    same((await form.dialog() || {}).title, 'About Quillmere', 'the dialog');
    await form.click('cmdOK');
    await form.choosePaper('letter');
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    const { printed: prints } = await form.print();
    same(prints, 1, 'prints started');
    const pdf = path.join(folder, 'file-url-print.pdf');
    await form.page.printToPdf(pdf);
    const sizes = printed.pageSizes(pdf);
    same(sizes.length, 1, 'pages printed');
    printed.checkPageSize(sizes[0], 'letter', true, 'the page');
    printed.checkPatternPage(printed.renderPages(pdf)[0], { d1: '1', d2: '2', l: '2' }, await form.margin());
});

main({ served: false });
