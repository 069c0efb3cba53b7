'use strict';
// The page's window driven as a person drives the desktop's: entries typed,
// Calculate clicked, the texts and boxes read; the swap, the three
// messages and the limits; Print disabled until Calculate; the access keys
// and the tab cycle.

const { test, table, main, same, check } = require('./web_test');
const { FormPage } = require('./form_page');

const kNote = 'Note:  Transition prints on the default printer in landscape orientation. ';
const kNotNumeric = 'Please enter values for all input values (D1, D2, and L)';
const kEqual = 'D1 and D2 can not be equal!';
const kWorked = ['14.0', '87.3', '2.06', '4.12'];
const kWorkedSize = ' Approximate transition size is 5.7"W X 2.6"H (plus tab).';

async function verifyErrorBox(box, message) {
    check(box, `no message box; expected "${message}"`);
    same(box.text, message, 'the message');
    same(box.title, 'Error', 'the title');
    same(box.icon, 'exclamation', 'the icon');
    same(box.buttons, ['OK'], 'the buttons');
    check(box.modal, 'the box is not modal');
}

async function verifyReset(form) {
    same(await form.results(), ['', '', '', ''], 'the results');
    same(await form.text('Label8'), kNote, 'the note');
    check(!(await form.enabled('cmdPrint')), 'Print is enabled');
}

test('starts fresh', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    same(await form.texts(['txtD1', 'txtD2', 'txtL']), ['', '', ''], 'the boxes');
    await verifyReset(form);
    same((await form.text('Label8')).length, 74, 'the note\'s length');
    same(await form.text('Label5'), '\u03C6', 'the caption of phi');
    same(await form.text('Label6'), '\u03B8', 'the caption of theta');
});

table('calculate shows results', [
    { name: '1, 2, 2', d1: '1', d2: '2', l: '2', d1After: '1', d2After: '2', results: kWorked, size: kWorkedSize },
    { name: '3, 1, 0.5 swaps the diameters', d1: '3', d2: '1', l: '0.5', d1After: '1', d2After: '3',
      results: ['63.4', '322.0', '0.56', '1.68'], size: ' Approximate transition size is 3.4"W X 3.3"H (plus tab).' },
    { name: 'negative L as its magnitude', d1: '1', d2: '2', l: '-2', d1After: '1', d2After: '2', results: kWorked,
      size: kWorkedSize },
    { name: 'blanks around the numbers', d1: ' 1 ', d2: '2 ', l: ' 2', d1After: ' 1 ', d2After: '2 ', results: kWorked,
      size: kWorkedSize },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    const box = await form.calculate(row.d1, row.d2, row.l);
    check(!box, `a box: ${JSON.stringify(box)}`);
    same(await form.texts(['txtD1', 'txtD2', 'txtL']), [row.d1After, row.d2After, row.l], 'the boxes');
    same(await form.results(), row.results, 'the results');
    same(await form.text('Label8'), kNote + row.size, 'the note');
    check(await form.enabled('cmdPrint'), 'Print is disabled');
});

table('the swap rewrites the boxes', [
    { name: '3.50 and 2: D2 in the general form', d1: '3.50', d2: '2', d1After: '2', d2After: '3.5' },
    { name: '1E1 and 2: D2 in the general form', d1: '1E1', d2: '2', d1After: '2', d2After: '10' },
    { name: 'blanks kept in D1 as typed', d1: '3', d2: ' 2 ', d1After: ' 2 ', d2After: '3' },
    { name: 'in order: nothing moves', d1: '2', d2: '3.50', d1After: '2', d2After: '3.50' },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    check(!(await form.calculate(row.d1, row.d2, '1')), 'a box came');
    same(await form.texts(['txtD1', 'txtD2']), [row.d1After, row.d2After], 'the boxes');
});

table('wrong entries give a message', [
    { name: 'D1 empty', d1: '', d2: '2', l: '2', message: kNotNumeric },
    { name: 'D2 empty', d1: '1', d2: '', l: '2', message: kNotNumeric },
    { name: 'L empty', d1: '1', d2: '2', l: '', message: kNotNumeric },
    { name: 'letters after the number', d1: '12abc', d2: '2', l: '2', message: kNotNumeric },
    { name: 'blank between digits', d1: '1 2', d2: '2', l: '2', message: kNotNumeric },
    { name: 'grouping comma', d1: '1,000', d2: '1', l: '2', message: kNotNumeric },
    { name: 'dollar sign', d1: '$5', d2: '1', l: '2', message: kNotNumeric },
    { name: 'equal diameters', d1: '2', d2: '2.0', l: '1', message: kEqual },
    { name: 'equal diameters, other forms', d1: '1E1', d2: '10', l: '1', message: kEqual },
    { name: 'equal diameters and an empty L: the number check first', d1: '2', d2: '2', l: '', message: kNotNumeric },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    await verifyErrorBox(await form.calculate(row.d1, row.d2, row.l), row.message);
    await verifyReset(form);
    same(await form.texts(['txtD1', 'txtD2', 'txtL']), [row.d1, row.d2, row.l], 'the boxes');
});

const kTooShort = (limit) => 'L is too short for these diameters: the transition would be flat. L must be larger than ' +
    `|D2 \u2212 D1| / 8192, that is larger than ${limit}. Enter a longer L.`;
table('limits give a message', [
    { name: 'L = 0', d1: '1', d2: '2', l: '0', d1After: '1', d2After: '2', message: kTooShort('0.0001220703125') },
    { name: 'L far below the diameter difference, after a swap', d1: '3', d2: '1', l: '0.0002', d1After: '1',
      d2After: '3', message: kTooShort('0.000244140625') },
    { name: 'diameters equal only past the 15th digit: the swap makes them equal', d1: '1.0000000000000002', d2: '1',
      l: '1', d1After: '1', d2After: '1',
      message: 'D1 and D2 are too close to each other to make a cone. Enter two diameters that differ more.' },
    { name: 'diameters differing beyond the single range', d1: '0', d2: '1E39', l: '1', d1After: '0', d2After: '1E39',
      message: 'D1 and D2 differ by too much to compute. Enter diameters that differ by less than 6E+38.' },
    { name: 'L beyond the double range of the slope', d1: '1', d2: '2', l: '1E300', d1After: '1', d2After: '2',
      message: 'L is too long for these diameters: the cone is too slender to compute. Enter a shorter L, or ' +
               'diameters that differ more.' },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    await verifyErrorBox(await form.calculate(row.d1, row.d2, row.l), row.message);
    await verifyReset(form);
    same(await form.texts(['txtD1', 'txtD2']), [row.d1After, row.d2After], 'the boxes');
});

test('typed text stays unchecked', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.enter('abc', ' 1,2 $', '&Hzz');
    same(await form.texts(['txtD1', 'txtD2', 'txtL']), ['abc', ' 1,2 $', '&Hzz'], 'the boxes');
});

test('two Calculates leave one size sentence', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.calculate('1', '2', '2');
    await form.click('Command1');
    same(await form.text('Label8'), kNote + kWorkedSize, 'the note');
});

test('a failure after a success clears the results', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.calculate('1', '2', '2');
    check(await form.enabled('cmdPrint'), 'Print is disabled after Calculate');
    await verifyErrorBox(await form.calculate('1', '2', 'x'), kNotNumeric);
    await verifyReset(form);
});

test('Print is disabled until Calculate, and its access key inert', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    check(!(await form.enabled('cmdPrint')), 'Print is enabled at the start');
    const box = await form.dialogAfter(() => form.page.press('p', ['Alt']));
    check(!box, `Alt+P opened ${JSON.stringify(box)}`);
    same(await form.prints(), 0, 'prints');
    // Calculate's access key enables Print, and does not print.
    await form.enter('1', '2', '2');
    await form.page.press('c', ['Alt']);
    same(await form.results(), kWorked, 'the results after Alt+C');
    check(await form.enabled('cmdPrint'), 'Print is disabled after Alt+C');
    same(await form.prints(), 0, 'prints after Alt+C');
});

// Calculate has run when Alt+C returns: a digit typed straight after it
// reaches the box only after Calculate read the entries.
test('typing straight after the access key', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.enter('1', '2', '2');
    await form.click('txtD1');
    await form.page.press('End');
    await form.page.press('c', ['Alt']);
    await form.page.press('9');
    same(await form.results(), kWorked, 'the results');
    same(await form.texts(['txtD1', 'txtD2']), ['19', '2'], 'the boxes');
});

test('two quick access key presses run twice', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.enter('1', '2', '2');
    await form.page.evaluate(`window.quillmereTestClicks = 0;
        document.getElementById('Command1').addEventListener('click', () => ++window.quillmereTestClicks)`);
    await form.page.press('c', ['Alt']);
    await form.page.press('c', ['Alt']);
    same(await form.page.evaluate('window.quillmereTestClicks'), 2, 'Calculate\'s clicks');
    same(await form.results(), kWorked, 'the results');
    same((await form.text('Label8')).split('Approximate transition size').length - 1, 1, 'size sentences');
});

test('Alt+A opens About at once', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.page.press('a', ['Alt']);
    const box = await form.dialog();
    check(box, 'no About dialog after Alt+A');
    check(await form.has('lblVersion'), 'About shows no lblVersion');
});

test('Quit clears the page to its first state', async ({ browser, url }) => {
    for (const how of ['click', 'Alt+Q']) {
        const form = await FormPage.open(browser, url);
        await form.calculate('1', '2', '2');
        check(await form.enabled('cmdPrint'), 'Print is disabled after Calculate');
        if (how === 'click') await form.click('Command2');
        else await form.page.press('q', ['Alt']);
        // A tab that the browser does not let the page close is cleared.
        await form.page.waitFor(`document.getElementById('txtD1') && document.getElementById('txtD1').value === ''`,
                                3000, `the boxes to be cleared by ${how}`);
        same(await form.texts(['txtD1', 'txtD2', 'txtL']), ['', '', ''], `the boxes after ${how}`);
        await verifyReset(form);
        check(!(await form.dialog()), `a dialog after ${how}`);
    }
});

test('Enter and Esc run nothing', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.enter('1', '2', '2');
    await form.page.press('Enter');
    await form.page.press('Escape');
    check(!(await form.dialog()), 'a dialog came');
    await verifyReset(form);
    same(await form.text('txtL'), '2', 'L');
});

const kWithPrint = ['txtD1', 'txtD2', 'txtL', 'Command1', 'Picture2', 'Command2', 'cmdPrint', 'Command3', 'Picture1'];
const kForm1Controls = new Set(kWithPrint);
const backwardsOf = (list) => [...list.slice(0, -1).reverse(), 'Picture1'];
const withoutPrint = kWithPrint.filter((id) => id !== 'cmdPrint');
table('the tab cycle', [
    { name: 'forward, Print disabled', print: false, backwards: false, visited: withoutPrint },
    { name: 'backward, Print disabled', print: false, backwards: true, visited: backwardsOf(withoutPrint) },
    { name: 'forward, Print enabled', print: true, backwards: false, visited: kWithPrint },
    { name: 'backward, Print enabled', print: true, backwards: true, visited: backwardsOf(kWithPrint) },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    if (row.print) {
        check(!(await form.calculate('1', '2', '2')), 'a box came');
        check(await form.enabled('cmdPrint'), 'Print is disabled');
    }
    await form.page.evaluate(`document.getElementById('Picture1').focus()`);
    same(await form.focusedId(), 'Picture1', 'the focus to start from');
    // The page's own controls beyond the window's (paper, files, scale)
    // may come between; the window's come in the window's order, once round.
    const visited = [];
    for (let press = 0; press < 60 && visited.length < row.visited.length; ++press) {
        await form.page.press('Tab', row.backwards ? ['Shift'] : []);
        const id = await form.focusedId();
        if (kForm1Controls.has(id)) visited.push(id);
    }
    same(visited, row.visited, 'the controls visited');
});

main();
