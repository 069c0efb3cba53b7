'use strict';
// The page on a phone, 360 px wide: one column in the window's tab order,
// every control inside the width, none cut off, none over another, text
// large enough to read and controls to tap without zooming; a screenshot
// of it kept in the test output.

const path = require('path');
const { test, main, same, check, config } = require('./web_test');
const { FormPage } = require('./form_page');
const { measureControls, overlapping } = require('./layout_check');

const kWidth = 360;

async function calculateWithoutABox(form) {
    const box = await form.calculate('1', '2', '2');
    check(!box, `Calculate showed a box: ${JSON.stringify(box)}`);
}

async function verifyLayout(form, what) {
    const layout = await measureControls(form.page);
    same(layout.innerWidth, kWidth, `${what}: the page's width in CSS pixels`);
    same(layout.scale, 1, `${what}: the zoom`);
    check(layout.documentWidth <= kWidth, `${what}: the page is ${layout.documentWidth} px wide`);
    const shown = layout.controls.filter((c) => c.shown);
    check(shown.length >= 20, `${what}: only ${shown.length} controls shown: ${JSON.stringify(layout.controls)}`);
    for (const c of shown) {
        check(c.left >= -0.5 && c.right <= kWidth + 0.5, `${what}: ${c.id} runs from ${c.left} to ${c.right} px`);
        check(!c.cut, `${what}: ${c.id} is cut off`);
        check(c.fontSize >= 12, `${what}: ${c.id}'s text is ${c.fontSize} px`);
    }
    for (const id of ['txtD1', 'txtD2', 'txtL', 'Command1', 'cmdPrint', 'Command3', 'Command2']) {
        const c = shown.find((control) => control.id === id);
        check(c, `${what}: ${id} is not shown`);
        check(c.bottom - c.top >= 24, `${what}: ${id} is ${c.bottom - c.top} px high to tap`);
    }
    same(overlapping(shown), [], `${what}: controls over each other`);
    return shown;
}

test('the page at 360 px: nothing cut off or overlapping', async ({ browser, url, folder }) => {
    const form = await FormPage.open(browser, url);
    await verifyLayout(form, 'at first');
    // With the results and the size sentence shown, the longest texts.
    await calculateWithoutABox(form);
    same(await form.results(), ['14.0', '87.3', '2.06', '4.12'], 'the results');
    await verifyLayout(form, 'after Calculate');
    const picture = path.join(config.output || folder, 'web-360px-1-2-2.png');
    await form.page.screenshot(picture);
});

test('the page at 360 px: nothing moves when its pictures come', async ({ browser, url }) => {
    // The pictures are held back until the page is ready and measured, as
    // a slow network gives them.
    const page = await browser.newPage();
    const held = [];
    const stop = browser.on('Fetch.requestPaused', (params, from) => { if (from === page.channel) held.push(params.requestId); });
    await page.send('Fetch.enable', { patterns: [{ urlPattern: '*/images/*' }] });
    await page.send('Page.navigate', { url });
    const form = new FormPage(page);
    await form.ready();
    const places = async () => (await measureControls(page)).controls
        .map((c) => (c.shown ? `${c.id} ${c.left},${c.top} ${c.right},${c.bottom}` : `${c.id} not shown`));
    // The paused requests are told a little after the page has asked.
    for (const until = Date.now() + 10000; held.length === 0 && Date.now() < until;) {
        await new Promise((resolve) => setTimeout(resolve, 25));
    }
    check(held.length > 0, 'no picture was held back');
    const beforePictures = await places();
    stop();
    await page.send('Fetch.disable');
    for (const requestId of held) await page.send('Fetch.continueRequest', { requestId }).catch(() => {});
    await page.waitFor(`[...document.images].every((image) => image.complete && image.naturalWidth > 0)`, 10000,
                       'the pictures to load');
    same(await places(), beforePictures, 'the controls once the pictures have loaded');
});

test('the page at 360 px: one column in the window\'s tab order', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await calculateWithoutABox(form);
    const order = ['txtD1', 'txtD2', 'txtL', 'Command1', 'Picture2', 'Command2', 'cmdPrint', 'Command3', 'Picture1'];
    await form.page.evaluate(`document.getElementById('Picture1').focus()`);
    const visited = [];
    for (let press = 0; press < 60 && visited.length < order.length; ++press) {
        await form.page.press('Tab');
        const id = await form.focusedId();
        if (order.includes(id)) visited.push(id);
    }
    same(visited, order, 'the controls visited');
});

test('About at 360 px: inside the width, nothing over another', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.click('Command3');
    check(await form.dialog(), 'no About dialog');
    const layout = await measureControls(form.page,
                                         ['picIcon', 'lblTitle', 'lblVersion', 'lblDescription', 'Label1', 'cmdOK', 'cmdSysInfo']);
    const shown = layout.controls.filter((c) => c.shown);
    same(shown.map((c) => c.id).sort(), ['Label1', 'cmdOK', 'cmdSysInfo', 'lblDescription', 'lblTitle', 'lblVersion', 'picIcon'].sort(),
         'About\'s controls shown');
    for (const c of shown) {
        check(c.left >= -0.5 && c.right <= kWidth + 0.5, `${c.id} runs from ${c.left} to ${c.right} px`);
        check(!c.cut, `${c.id} is cut off`);
    }
    same(overlapping(shown), [], 'About\'s controls over each other');
});

main({ width: kWidth, height: 740, mobile: true });
