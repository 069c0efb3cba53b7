'use strict';
// Headless Chromium driven over the DevTools protocol on a pipe (fds 3 and
// 4), with no package beyond node's own: a browser, its pages, and what a
// test does on them as a person would (clicks at an element's centre, keys
// one at a time).

const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');

const kAnswerTimeoutMs = 30000;
// The protocol's field for the channel of one page's messages.
const kChannelField = 'sessionId';

function chromiumProgram() {
    if (process.env.QUILLMERE_CHROMIUM) return process.env.QUILLMERE_CHROMIUM;
    for (const candidate of ['/usr/bin/chromium', '/usr/bin/chromium-browser']) {
        if (fs.existsSync(candidate)) return candidate;
    }
    throw new Error('no Chromium: install the Debian package chromium');
}

// A test that ends early, even by its timeout, leaves no browser behind.
const running = new Set();
const reap = () => { for (const child of running) child.kill('SIGKILL'); };
process.on('exit', reap);
for (const [signal, code] of [['SIGTERM', 143], ['SIGINT', 130]]) {
    process.on(signal, () => { reap(); process.exit(code); });
}

class Browser {
    // A browser of its own profile folder (made empty), quiet and offline but
    // for what the test serves.
    static async launch({ profile, width = 1024, height = 768, mobile = false }) {
        fs.rmSync(profile, { recursive: true, force: true });
        fs.mkdirSync(profile, { recursive: true });
        const flags = [
            '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage',
            '--disable-default-apps', '--no-default-browser-check', '--hide-scrollbars',
            '--remote-debugging-pipe', `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
            // The page's window.print() then returns at once, as a print
            // dialog's Cancel would, instead of holding the page as being
            // printed, which Page.printToPDF refuses.
            '--disable-print-preview',
        ];
        if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
        const child = spawn(chromiumProgram(), [...flags, 'about:blank'],
                            { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
        running.add(child);
        child.on('exit', () => running.delete(child));
        const browser = new Browser(child, width, height, mobile);
        await browser.send('Target.setDiscoverTargets', { discover: true });
        return browser;
    }

    constructor(child, width, height, mobile) {
        this.child = child;
        this.width = width;
        this.height = height;
        this.mobile = mobile;
        this.nextId = 1;
        this.waiting = new Map();
        this.listeners = [];
        this.stderr = '';
        this.exited = false;
        let pending = Buffer.alloc(0);
        child.stdio[4].on('data', (chunk) => {
            pending = Buffer.concat([pending, chunk]);
            let end;
            while ((end = pending.indexOf(0)) >= 0) {
                const message = JSON.parse(pending.subarray(0, end).toString('utf8'));
                pending = pending.subarray(end + 1);
                this.receive(message);
            }
        });
        child.stderr.on('data', (chunk) => { this.stderr = (this.stderr + chunk).slice(-8000); });
        child.on('exit', () => {
            this.exited = true;
            for (const { reject } of this.waiting.values()) reject(new Error('Chromium ended: ' + this.stderr));
            this.waiting.clear();
        });
    }

    receive(message) {
        if (message.id !== undefined) {
            const waiter = this.waiting.get(message.id);
            if (!waiter) return;
            this.waiting.delete(message.id);
            clearTimeout(waiter.timer);
            if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
            else waiter.resolve(message.result);
            return;
        }
        for (const listener of [...this.listeners]) listener(message);
    }

    send(method, params = {}, channel = undefined) {
        if (this.exited) return Promise.reject(new Error('Chromium ended: ' + this.stderr));
        const id = this.nextId++;
        const message = { id, method, params };
        if (channel) message[kChannelField] = channel;
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => {
                this.waiting.delete(id);
                reject(new Error(`${method}: no answer in ${kAnswerTimeoutMs} ms`));
            }, kAnswerTimeoutMs);
            this.waiting.set(id, { resolve, reject, method, timer });
            this.child.stdio[3].write(JSON.stringify(message) + '\0');
        });
    }

    // Calls back for every event of the method (of any page); returns the
    // call that stops it.
    on(method, callback) {
        const listener = (message) => { if (message.method === method) callback(message.params, message[kChannelField]); };
        this.listeners.push(listener);
        return () => { this.listeners = this.listeners.filter((l) => l !== listener); };
    }

    // A new tab showing the address.
    async newPage(url = 'about:blank') {
        const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
        const page = await this.attach(targetId);
        if (url !== 'about:blank') await page.goto(url);
        return page;
    }

    async attach(targetId) {
        const attached = await this.send('Target.attachToTarget', { targetId, flatten: true });
        const page = new Page(this, targetId, attached[kChannelField]);
        await page.send('Page.enable');
        await page.send('Runtime.enable');
        await page.send('Emulation.setDeviceMetricsOverride',
                        { width: this.width, height: this.height, deviceScaleFactor: this.mobile ? 2 : 1,
                          mobile: this.mobile });
        if (this.mobile) await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
        return page;
    }

    // Saved files go into the folder, and their names and states are told.
    async downloadInto(folder) {
        fs.mkdirSync(folder, { recursive: true });
        await this.send('Browser.setDownloadBehavior',
                        { behavior: 'allow', downloadPath: path.resolve(folder), eventsEnabled: true });
    }

    // The file that the action starts saving, once saved: its name as the
    // page offered it and its path in the download folder.
    async download(folder, action, timeoutMs = 20000) {
        let begun = null;
        let finished = null;
        const stops = [
            this.on('Browser.downloadWillBegin', (params) => { if (!begun) begun = params; }),
            this.on('Browser.downloadProgress', (params) => {
                if (begun && params.guid === begun.guid && params.state !== 'inProgress') finished = params;
            }),
        ];
        try {
            await action();
            const until = Date.now() + timeoutMs;
            while (!finished && Date.now() < until) await new Promise((resolve) => setTimeout(resolve, 50));
        } finally {
            stops.forEach((stop) => stop());
        }
        if (!begun) throw new Error('no download began');
        if (!finished || finished.state !== 'completed') {
            throw new Error(`the download of ${begun.suggestedFilename} did not complete: ${finished ? finished.state : 'timed out'}`);
        }
        return { name: begun.suggestedFilename, file: path.join(folder, begun.suggestedFilename) };
    }

    async close() {
        if (this.exited) return;
        const ended = new Promise((resolve) => this.child.once('exit', resolve));
        this.send('Browser.close').catch(() => {});
        const timer = setTimeout(() => this.child.kill('SIGKILL'), 5000);
        await ended;
        clearTimeout(timer);
    }
}

const kKeys = {
    Tab: { code: 'Tab', keyCode: 9 },
    Enter: { code: 'Enter', keyCode: 13, text: '\r' },
    Escape: { code: 'Escape', keyCode: 27 },
    Backspace: { code: 'Backspace', keyCode: 8 },
    Delete: { code: 'Delete', keyCode: 46 },
    End: { code: 'End', keyCode: 35 },
    Home: { code: 'Home', keyCode: 36 },
    ' ': { code: 'Space', keyCode: 32, text: ' ' },
};
const kModifiers = { Alt: 1, Control: 2, Meta: 4, Shift: 8 };

class Page {
    constructor(browser, targetId, channel) {
        this.browser = browser;
        this.targetId = targetId;
        this.channel = channel;
        this.consoleLines = [];
        this.errors = [];
        browser.on('Runtime.consoleAPICalled', (params, from) => {
            if (from !== channel) return;
            this.consoleLines.push(params.args.map((a) => a.value ?? a.description ?? '').join(' '));
        });
        browser.on('Runtime.exceptionThrown', (params, from) => {
            if (from !== channel) return;
            const details = params.exceptionDetails;
            this.errors.push((details.exception && details.exception.description) || details.text);
        });
    }

    send(method, params = {}) { return this.browser.send(method, params, this.channel); }

    // The value of the expression in the page; a promise is awaited.
    async evaluate(expression) {
        const answer = await this.send('Runtime.evaluate',
                                       { expression, awaitPromise: true, returnByValue: true, userGesture: true });
        if (answer.exceptionDetails) {
            const details = answer.exceptionDetails;
            throw new Error(`in the page: ${(details.exception && details.exception.description) || details.text}`);
        }
        return answer.result.value;
    }

    // The address shown, loaded to its load event.
    async goto(url) {
        const loaded = this.nextEvent('Page.loadEventFired', 30000);
        const answer = await this.send('Page.navigate', { url });
        if (answer.errorText) throw new Error(`${url} did not load: ${answer.errorText}`);
        await loaded;
    }

    async reload() {
        const loaded = this.nextEvent('Page.loadEventFired', 30000);
        await this.send('Page.reload', { ignoreCache: false });
        await loaded;
    }

    nextEvent(method, timeoutMs) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => { stop(); reject(new Error(`no ${method} in ${timeoutMs} ms`)); }, timeoutMs);
            const stop = this.browser.on(method, (params, from) => {
                if (from !== this.channel) return;
                clearTimeout(timer);
                stop();
                resolve(params);
            });
        });
    }

    // Waits until the expression is true in the page; its last value if not.
    async waitFor(expression, timeoutMs = 10000, what = expression) {
        const until = Date.now() + timeoutMs;
        for (;;) {
            let value;
            try { value = await this.evaluate(expression); } catch (error) { value = undefined; }
            if (value) return value;
            if (Date.now() > until) throw new Error(`waited ${timeoutMs} ms for ${what}`);
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    // The element's rectangle in the viewport, scrolled into view first and
    // measured once it has stayed put for two frames: a phone's browser
    // may still be scrolling a focused box into view on its own.
    async centreOf(selector) {
        const box = await this.evaluate(`(async () => {
            const element = document.querySelector(${JSON.stringify(selector)});
            if (!element) return null;
            const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
            const where = () => {
                const r = element.getBoundingClientRect();
                return { x: r.left + r.width / 2, y: r.top + r.height / 2, width: r.width, height: r.height };
            };
            element.scrollIntoView({ block: 'center', inline: 'center' });
            let last = where();
            for (let steady = 0, frames = 0; steady < 2 && frames < 120; ++frames) {
                await frame();
                const now = where();
                steady = now.x === last.x && now.y === last.y ? steady + 1 : 0;
                last = now;
            }
            return last;
        })()`);
        if (!box) throw new Error(`no element ${selector} on the page`);
        if (box.width === 0 || box.height === 0) throw new Error(`${selector} is not shown`);
        return box;
    }

    // A left click at the element's centre, as the mouse gives it.
    async click(selector) {
        const { x, y } = await this.centreOf(selector);
        await this.clickAt(x, y);
    }

    async clickAt(x, y) {
        await this.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
        await this.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount: 1 });
        await this.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount: 1 });
    }

    // One key pressed and let go: a named key (Tab, Enter, ...) or one
    // character, with modifiers such as ['Alt'] or ['Shift'].
    async press(key, modifiers = []) {
        const mask = modifiers.reduce((sum, m) => sum | kModifiers[m], 0);
        const named = kKeys[key];
        let event;
        if (named) {
            event = { key, code: named.code, windowsVirtualKeyCode: named.keyCode, nativeVirtualKeyCode: named.keyCode };
            if (named.text && mask === 0) event.text = named.text;
        } else {
            const upper = key.toUpperCase();
            const letter = /^[A-Z]$/.test(upper);
            const digit = /^[0-9]$/.test(key);
            const keyCode = letter || digit ? upper.charCodeAt(0) : 0;
            event = { key, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode };
            if (letter) event.code = 'Key' + upper;
            if (digit) event.code = 'Digit' + key;
            // A character typed; with Alt or Control held it is a command.
            if (!(mask & (kModifiers.Alt | kModifiers.Control | kModifiers.Meta))) {
                event.text = key;
                event.unmodifiedText = key;
            }
        }
        const command = mask & (kModifiers.Alt | kModifiers.Control | kModifiers.Meta);
        if (mask === kModifiers.Control && key.toLowerCase() === 'a') {
            // Select all, as the platform's key binding makes it.
            await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', modifiers: mask, ...event, commands: ['selectAll'] });
        } else if (command && !named) {
            // As the keyboard gives it: the key, then its character, which
            // is what an access key answers.
            await this.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', modifiers: mask, ...event });
            await this.send('Input.dispatchKeyEvent',
                            { type: 'char', modifiers: mask, ...event, text: key, unmodifiedText: key });
        } else {
            await this.send('Input.dispatchKeyEvent', { type: event.text ? 'keyDown' : 'rawKeyDown', modifiers: mask, ...event });
        }
        await this.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: mask, ...event, text: undefined });
    }

    // Characters typed one at a time where the focus is.
    async type(text) {
        for (const character of text) await this.press(character);
    }

    // The id of the focused element (its own, or the nearest with one).
    focusedId() {
        return this.evaluate(`(() => {
            let e = document.activeElement;
            while (e && !e.id && e !== document.body) e = e.parentElement;
            return e ? e.id : '';
        })()`);
    }

    async screenshot(file) {
        const { data } = await this.send('Page.captureScreenshot', { format: 'png', captureBeyondViewport: true });
        fs.writeFileSync(file, Buffer.from(data, 'base64'));
    }

    // The page as printed to PDF at the CSS page size it asks for.
    async printToPdf(file) {
        const { data } = await this.send('Page.printToPDF', { preferCSSPageSize: true, printBackground: true });
        fs.writeFileSync(file, Buffer.from(data, 'base64'));
    }
}

module.exports = { Browser, Page };
