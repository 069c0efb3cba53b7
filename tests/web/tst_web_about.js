'use strict';
// About over the page: its texts, its link opening the site in a new tab,
// OK closing it, and System Info saying it has no tool to start.

const { test, table, main, same, check } = require('./web_test');
const { FormPage } = require('./form_page');

const kDescription = 'Written by Morvane\n\nInspired by "Rolling Your Own Transitions" in Tern Hollow Flight Notes, ' +
    'issue 47, May 12, 2004, the newsletter of Tern Hollow Rocketry.';
const kSite = 'http://www.ternhollow-rocketry.example';

async function openAbout(form, how) {
    if (how === 'Alt+A') await form.page.press('a', ['Alt']);
    else await form.click('Command3');
    const box = await form.dialog();
    check(box, `no About dialog after ${how}`);
    return box;
}

table('About shows its texts', [
    { name: 'by a click', how: 'click' },
    { name: 'by Alt+A', how: 'Alt+A' },
], async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    const box = await openAbout(form, row.how);
    same(box.title, 'About Quillmere', 'the caption');
    check(box.modal, 'About is not modal');
    same(await form.text('lblTitle'), 'Quillmere', 'the title');
    same(await form.text('lblVersion'), 'Version 1.0.1', 'the version');
    same((await form.text('lblDescription')).replace(/\r\n/g, '\n'), kDescription, 'the description');
    same((await form.text('Label1')).trim(), 'www.ternhollow-rocketry.example', 'the link');
    same(await form.focusedId(), 'cmdOK', 'the focus');
    // OK closes it, and the window is as it was.
    await form.click('cmdOK');
    check(!(await form.dialog()), 'About is still open after OK');
    check(!(await form.enabled('cmdPrint')), 'Print is enabled');
    // Opened again, a new loading shows the same.
    await openAbout(form, row.how);
    same(await form.text('lblVersion'), 'Version 1.0.1', 'the version the second time');
    await form.page.press('Escape');
    check(!(await form.dialog()), 'About is still open after Esc');
});

test('the link opens the site in a new tab', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await openAbout(form, 'click');
    const opened = [];
    const seen = (info) => {
        if (info.targetInfo.type === 'page' && info.targetInfo.targetId !== form.page.targetId) {
            opened.push({ id: info.targetInfo.targetId, url: info.targetInfo.url, opener: info.targetInfo.openerId });
        }
    };
    const stops = [browser.on('Target.targetCreated', seen), browser.on('Target.targetInfoChanged', seen)];
    const before = await form.page.evaluate('location.href');
    await form.click('Label1');
    // A new tab shows its address once its navigation commits, which on a
    // busy machine can take a while even for a host that cannot be reached.
    const until = Date.now() + 20000;
    while (!opened.some((t) => t.url.replace(/\/$/, '') === kSite) && Date.now() < until) {
        await new Promise((resolve) => setTimeout(resolve, 100));
        const { targetInfos } = await browser.send('Target.getTargets');
        for (const targetInfo of targetInfos) seen({ targetInfo });
    }
    stops.forEach((stop) => stop());
    const site = opened.filter((t) => t.url.replace(/\/$/, '') === kSite);
    check(site.length > 0, `no new tab for ${kSite}; tabs seen: ${JSON.stringify(opened)}`);
    same(new Set(site.map((t) => t.id)).size, 1, 'tabs opened for the site');
    // The page stays where it was, About still open over it.
    same(await form.page.evaluate('location.href'), before, 'the page\'s address');
    check(await form.dialog(), 'About closed when the link was followed');
});

test('System Info says it is unavailable', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await openAbout(form, 'click');
    await form.click('cmdSysInfo');
    await form.page.waitFor(`[...document.querySelectorAll('dialog')].filter((d) => d.open).length === 2`, 2000,
                            'a message over About');
    const box = await form.dialog();
    same(box.text, 'System Information Is Unavailable At This Time', 'the message');
    same(box.title, 'Quillmere', 'the title');
    same(box.icon, 'none', 'the icon');
    same(box.buttons, ['OK'], 'the buttons');
    check(box.modal, 'the message is not modal');
    await form.answer('OK');
    // Back to About, which stays open.
    same(await form.openDialogs(), 1, 'dialogs open after OK');
    same((await form.dialog()).title, 'About Quillmere', 'the dialog left open');
});

main();
