'use strict';
// What a screen reader reads: every control of the window, of About and of
// the page's own has a name in the browser's accessibility tree, and the
// angles' captions are read as φ and θ, not as the Symbol font's letters.

const { test, main, same, check } = require('./web_test');
const { FormPage } = require('./form_page');

async function accessibleNode(page, id) {
    const { root } = await page.send('DOM.getDocument', { depth: 0 });
    const { nodeId } = await page.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
    check(nodeId, `the page has no element #${id}`);
    const { nodes } = await page.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
    const node = nodes[0] || {};
    return { role: node.role ? node.role.value : '', name: node.name ? String(node.name.value) : '', ignored: !!node.ignored };
}

const kWindowControls = ['Picture1', 'Picture2', 'txtD1', 'txtD2', 'txtL', 'Command1', 'cmdPrint', 'Command3',
                         'Command2', 'lblSi', 'lblTheta', 'lblr1', 'lblr2'];
const kPageControls = ['paper', 'margin', 'savePdf', 'saveSvg', 'saveDxf', 'calibrate', 'measuredAcross',
                       'measuredDown', 'rememberScale', 'forgetScale'];
const kAboutControls = ['Label1', 'cmdOK', 'cmdSysInfo'];

test('every control has a name', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.page.send('Accessibility.enable');
    const unnamed = [];
    for (const id of [...kWindowControls, ...kPageControls]) {
        const node = await accessibleNode(form.page, id);
        if (node.ignored || !node.name.trim()) unnamed.push(`${id} (${node.role})`);
    }
    await form.click('Command3');
    check(await form.dialog(), 'no About dialog');
    for (const id of kAboutControls) {
        const node = await accessibleNode(form.page, id);
        if (node.ignored || !node.name.trim()) unnamed.push(`${id} (${node.role})`);
    }
    same(unnamed, [], 'controls without a name');
});

test('the angles are read as phi and theta', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    await form.page.send('Accessibility.enable');
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    for (const [id, letter] of [['lblSi', '\u03C6'], ['lblTheta', '\u03B8']]) {
        const node = await accessibleNode(form.page, id);
        check(node.name.includes(letter), `${id} is read as ${JSON.stringify(node.name)}, without ${letter}`);
        check(!/^[fq]\b/.test(node.name), `${id} is read as the Symbol font's letter: ${JSON.stringify(node.name)}`);
    }
});

main();
