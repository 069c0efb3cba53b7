'use strict';
// The page's window as the tests drive it: its controls by their designer
// names (the elements' ids), boxes typed into after a click and a select-all,
// and its message boxes read and answered as <dialog> elements.

const { fail } = require('./web_test');

const kBoxWaitMs = 400;  // a message box comes while a click runs; none comes later

class FormPage {
    // The site's page at the address, ready for Calculate.
    static async open(browser, url) {
        const page = await browser.newPage(url);
        const form = new FormPage(page);
        await form.ready();
        return form;
    }

    constructor(page) {
        this.page = page;
    }

    // Loaded, its module running: Calculate can be pressed.
    async ready() {
        await this.page.waitFor(`document.body && document.body.dataset.ready === '1'`, 30000,
                                'the page to be ready for Calculate');
    }

    async has(id) { return this.page.evaluate(`!!document.getElementById(${JSON.stringify(id)})`); }

    async need(id) {
        if (!(await this.has(id))) fail(`the page has no element #${id}`);
    }

    // A label's text as shown, blanks and all; a box's value.
    async text(id) {
        await this.need(id);
        return this.page.evaluate(`(() => {
            const e = document.getElementById(${JSON.stringify(id)});
            return 'value' in e && e.tagName !== 'BUTTON' ? e.value : e.textContent;
        })()`);
    }

    async texts(ids) {
        const values = [];
        for (const id of ids) values.push(await this.text(id));
        return values;
    }

    async enabled(id) {
        await this.need(id);
        return this.page.evaluate(`!document.getElementById(${JSON.stringify(id)}).disabled`);
    }

    async click(id) {
        await this.need(id);
        await this.page.click('#' + id);
    }

    // Click into the box, select what is there, type over it.
    async typeInto(id, text) {
        await this.click(id);
        const focused = await this.focusedId();
        if (focused !== id) fail(`a click into ${id} put the focus on ${JSON.stringify(focused)}`);
        await this.page.press('a', ['Control']);
        await this.page.press('Delete');
        await this.page.type(text);
    }

    // The paper chosen in the selector as the keyboard does it: opened by
    // a click, the name typed, Enter.
    async choosePaper(name) {
        await this.click('paper');
        await this.page.type(name);
        await this.page.press('Enter');
        const chosen = await this.page.evaluate(`(() => {
            const choice = document.getElementById('paper');
            return [choice.value, choice.selectedOptions[0] ? choice.selectedOptions[0].textContent : ''];
        })()`);
        if (!chosen.some((t) => t.trim().toLowerCase() === name.toLowerCase())) {
            fail(`the paper chosen is ${JSON.stringify(chosen)}, not ${name}`);
        }
    }

    // The margin the page keeps, in inches, as its box shows it.
    async margin() {
        const text = await this.text('margin');
        const inches = Number(text);
        if (!(inches >= 0)) fail(`the margin box shows ${JSON.stringify(text)}`);
        return inches;
    }

    // Print pressed (or its access key), the questions it asks answered in
    // turn: those asked, and the print jobs started.
    async print(answers = [], { accessKey = false } = {}) {
        const asked = [];
        const printsBefore = await this.prints();
        if (accessKey) await this.page.press('p', ['Alt']);
        else await this.click('cmdPrint');
        for (;;) {
            const box = await this.dialogAfter(async () => {});
            if (!box) break;
            asked.push(box);
            if (asked.length > answers.length) fail(`Print asked more than expected: ${JSON.stringify(asked)}`);
            await this.answer(answers[asked.length - 1]);
        }
        return { asked, printed: (await this.prints()) - printsBefore };
    }

    async enter(d1, d2, l) {
        await this.typeInto('txtD1', d1);
        await this.typeInto('txtD2', d2);
        await this.typeInto('txtL', l);
    }

    // The topmost open dialog (the one that holds the focus, else the last
    // opened in the document): its title, text, icon and buttons; null when
    // none is open.
    dialog() {
        return this.page.evaluate(`(() => {
            const open = [...document.querySelectorAll('dialog')].filter((d) => d.open);
            if (!open.length) return null;
            const box = open.find((d) => d.contains(document.activeElement)) || open[open.length - 1];
            const named = (attribute) => {
                const ids = (box.getAttribute(attribute) || '').split(/\\s+/).filter(Boolean);
                const parts = ids.map((id) => document.getElementById(id)).filter(Boolean);
                return parts.length ? parts.map((p) => p.textContent).join(' ') : null;
            };
            const first = (selector) => { const e = box.querySelector(selector); return e ? e.textContent : null; };
            const shown = (e) => { const r = e.getBoundingClientRect(); return r.width > 0 && r.height > 0; };
            return {
                id: box.id,
                open: open.length,
                modal: box.matches(':modal'),
                title: first('.caption') ?? named('aria-labelledby') ?? '',
                text: first('.prompt') ?? named('aria-describedby') ?? '',
                icon: box.dataset.icon ?? null,
                buttons: [...box.querySelectorAll('button')].filter(shown).map((b) => b.textContent.trim()),
            };
        })()`);
    }

    openDialogs() { return this.page.evaluate(`[...document.querySelectorAll('dialog')].filter((d) => d.open).length`); }

    // The dialog that the action opens, if one opens.
    async dialogAfter(action) {
        await action();
        const until = Date.now() + kBoxWaitMs;
        for (;;) {
            const box = await this.dialog();
            if (box || Date.now() > until) return box;
            await new Promise((resolve) => setTimeout(resolve, 25));
        }
    }

    // Clicks the topmost dialog's button of the caption, as the mouse does,
    // and waits for that dialog to close.
    async answer(caption) {
        const before = await this.openDialogs();
        const centre = await this.page.evaluate(`(() => {
            const open = [...document.querySelectorAll('dialog')].filter((d) => d.open);
            const box = open.find((d) => d.contains(document.activeElement)) || open[open.length - 1];
            if (!box) return null;
            const button = [...box.querySelectorAll('button')].find((b) => b.textContent.trim() === ${JSON.stringify(caption)});
            if (!button) return null;
            const r = button.getBoundingClientRect();
            return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
        })()`);
        if (!centre) fail(`no open dialog with a button ${caption}`);
        await this.page.clickAt(centre.x, centre.y);
        await this.page.waitFor(`[...document.querySelectorAll('dialog')].filter((d) => d.open).length < ${before}`,
                                3000, `the dialog to close after ${caption}`);
    }

    // Calculate with the entries, the box it opens (if any) read and closed with OK.
    async calculate(d1, d2, l) {
        await this.enter(d1, d2, l);
        const box = await this.dialogAfter(() => this.click('Command1'));
        if (box) await this.answer('OK');
        return box;
    }

    results() { return this.texts(['lblSi', 'lblTheta', 'lblr1', 'lblr2']); }

    focusedId() { return this.page.focusedId(); }

    // The print jobs the page has handed the browser, as it counts them
    // just before it calls window.print(). The browser's own beforeprint
    // is no count: headless Chromium leaves it out for a print that
    // follows a Page.printToPDF.
    prints() { return this.page.evaluate('Number(document.body.dataset.printJobs || 0)'); }
}

module.exports = { FormPage };
