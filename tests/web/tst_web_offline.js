'use strict';
// The site offline and installable: served from 127.0.0.1 and visited once,
// the server stopped, the page reloaded, and Calculate still works; the
// manifest names the app and its icons.

const { test, main, same, check, config } = require('./web_test');
const { serve } = require('./static_server');
const { FormPage } = require('./form_page');

test('after one visit the page works with the server gone', async ({ browser }) => {
    const server = await serve(config.site);
    let stopped = false;
    try {
        const form = await FormPage.open(browser, server.url);
        // The service worker has cached the site once it is active.
        await form.page.waitFor(`navigator.serviceWorker && Promise.race([
                                     navigator.serviceWorker.ready.then((r) => !!r.active),
                                     new Promise((resolve) => setTimeout(() => resolve(false), 500))])`,
                                15000, 'the service worker to be active');
        await server.stop();
        stopped = true;
        // The host is gone indeed.
        const reached = await fetch(server.url).then(() => true, () => false);
        check(!reached, 'the server still answers');
        await form.page.reload();
        await form.ready();
        check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box offline');
        same(await form.results(), ['14.0', '87.3', '2.06', '4.12'], 'the results offline');
        // Pictures too: no element of the page failed to load.
        const broken = await form.page.evaluate(`[...document.images].filter((i) => !i.complete || i.naturalWidth === 0).map((i) => i.src)`);
        same(broken, [], 'pictures not loaded offline');
    } finally {
        if (!stopped) await server.stop();
    }
});

test('the manifest names the app and its icons', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    const manifest = await form.page.send('Page.getAppManifest');
    check(manifest.url, 'the page links no manifest');
    same(manifest.errors, [], 'the manifest\'s errors');
    const data = JSON.parse(manifest.data);
    check(data.name && data.name.includes('Quillmere'), `the manifest's name: ${data.name}`);
    check(Array.isArray(data.icons) && data.icons.length > 0, 'the manifest has no icons');
    for (const icon of data.icons) {
        const loaded = await form.page.evaluate(`fetch(new URL(${JSON.stringify(icon.src)}, ${JSON.stringify(manifest.url)})).then((r) => r.ok)`);
        check(loaded, `the icon ${icon.src} does not load`);
    }
});

main();
