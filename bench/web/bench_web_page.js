'use strict';
// The web edition's figures, each against a baseline of the same run:
//  - everything the served page loads, gzipped, against 250 KB;
//  - Calculate's click until the four labels show, against the core's
//    calculation and four texts set in the same page (target <= 1.2x);
//  - loading until Calculate can be pressed, against a page that loads a
//    wasm module of the same size and shows one button (target <= 1.5x).
// Usage: node bench_web_page.js SITE_DIR [--smoke]. Headless Chromium is
// driven over the DevTools protocol on a pipe; nothing leaves 127.0.0.1.

const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const zlib = require('zlib');
const { spawn } = require('child_process');

const site = path.resolve(process.argv[2] || 'site');
const smoke = process.argv.includes('--smoke');
const chromium = process.env.QUILLMERE_CHROMIUM || '/usr/bin/chromium';

// What a served page fetches: every file of the site but the module that
// holds its wasm inside for a page opened from disk.
function servedFiles() {
  const files = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) walk(file);
      else if (entry.name !== 'quillmere-file.js') files.push(file);
    }
  };
  walk(site);
  return files;
}

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                 '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json' };

// The site, and beside it the baseline page of one button over a copy of
// the module's wasm, served from 127.0.0.1.
function serve() {
  const baseline = `<!doctype html><html><head><meta charset="utf-8"></head><body data-ready="0"><script>
    WebAssembly.compileStreaming(fetch('quillmere.wasm')).then(() => {
      const button = document.createElement('button');
      button.textContent = 'OK';
      document.body.append(button);
      document.body.dataset.ready = '1';
    });</script></body></html>`;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    if (name === '/baseline.html') {
      response.writeHead(200, { 'content-type': 'text/html', 'cache-control': 'no-store' });
      response.end(baseline);
      return;
    }
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, { 'content-type': kTypes[path.extname(file)] || 'application/octet-stream',
                              'cache-control': 'no-store' });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// A browser on the DevTools pipe: fds 3 and 4 carry NUL-ended JSON.
class Browser {
  constructor() {
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillmere-bench-'));
    this.process = spawn(chromium, ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', '--remote-debugging-pipe', `--user-data-dir=${this.profile}`, 'about:blank'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe'] });
    this.next = 1;
    this.waiting = new Map();
    this.events = [];
    let buffer = '';
    this.process.stdio[4].on('data', (chunk) => {
      buffer += chunk.toString('utf8');
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const { resolve, reject } = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(message.error.message)); else resolve(message.result);
        } else if (message.method) {
          for (const listener of this.events) listener(message);
        }
      }
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.next++;
    this.process.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
  }
  async page() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const call = (method, params) => this.send(method, params, sessionId);
    await call('Page.enable');
    await call('Network.enable');
    await call('Network.setCacheDisabled', { cacheDisabled: true });
    // When the page says it is ready, in its own clock from navigation.
    await call('Page.addScriptToEvaluateOnNewDocument', { source: `
      new MutationObserver((changes, observer) => {
        if (document.body && document.body.dataset.ready === '1' && window.quillmereReadyAt === undefined) {
          window.quillmereReadyAt = performance.now();
          observer.disconnect();
        }
      }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });` });
    const evaluate = async (expression) => {
      const { result, exceptionDetails } = await call('Runtime.evaluate',
        { expression, awaitPromise: true, returnByValue: true });
      if (exceptionDetails) throw new Error(JSON.stringify(exceptionDetails));
      return result.value;
    };
    return { call, evaluate };
  }
  close() {
    this.process.kill();
    // The browser may still be writing its profile as it ends.
    try { fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 }); } catch (e) { /* left in tmp */ }
  }
}

async function loadUntilReady(page, url) {
  await page.call('Page.navigate', { url });
  for (let i = 0; i < 400; ++i) {
    const at = await page.evaluate('window.quillmereReadyAt');
    if (at !== undefined && at !== null) return at;
    await new Promise((resolve) => setTimeout(resolve, 25));
  }
  throw new Error(`${url} did not become ready`);
}

function fastest(values) { return Math.min(...values); }

async function main() {
  let total = 0;
  for (const file of servedFiles()) total += zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
  console.log(`Everything the served page loads, gzipped: ${(total / 1024).toFixed(1)} KB (target <= 250 KB)`);

  const server = await serve();
  const origin = `http://127.0.0.1:${server.address().port}`;
  const browser = new Browser();
  try {
    const page = await browser.page();
    const rounds = smoke ? 2 : 15;
    const loads = { page: [], baseline: [] };
    for (let i = 0; i < rounds; ++i) {
      loads.page.push(await loadUntilReady(page, `${origin}/index.html`));
      loads.baseline.push(await loadUntilReady(page, `${origin}/baseline.html`));
    }

    await loadUntilReady(page, `${origin}/index.html`);
    const clicks = smoke ? 20 : 2000;
    const times = await page.evaluate(`(async () => {
      const byId = (id) => document.getElementById(id);
      byId('txtD1').value = '1'; byId('txtD2').value = '2'; byId('txtL').value = '2';
      const core = await createQuillmere();
      const labels = ['lblSi', 'lblTheta', 'lblr1', 'lblr2'].map(byId);
      const click = [], alone = [];
      // Two patterns in turn, so that every click changes the four texts.
      const entries = [['1', '2', '2', '4.12'], ['1', '3', '1', '2.12']];
      for (let round = 0; round < 5; ++round) {
        let start = performance.now();
        for (let i = 0; i < ${clicks}; ++i) {
          const [d1, d2, l, r2] = entries[i % 2];
          byId('txtD1').value = d1; byId('txtD2').value = d2; byId('txtL').value = l;
          byId('Command1').click();
          if (labels[3].textContent !== r2) throw new Error('Calculate did not show r2');
        }
        click.push((performance.now() - start) / ${clicks});
        start = performance.now();
        for (let i = 0; i < ${clicks}; ++i) {
          const [d1, d2, l, r2] = entries[i % 2];
          byId('txtD1').value = d1; byId('txtD2').value = d2; byId('txtL').value = l;
          const texts = core.ccall('quillmere_transition_texts', 'string', ['number', 'number', 'number'],
                                   [Number(byId('txtD1').value), Number(byId('txtD2').value),
                                    Number(byId('txtL').value)]).split('\\t');
          for (let k = 0; k < 4; ++k) labels[k].textContent = texts[k];
          if (labels[3].textContent !== r2) throw new Error('the core did not give r2');
        }
        alone.push((performance.now() - start) / ${clicks});
      }
      return { click: Math.min(...click), alone: Math.min(...alone) };
    })()`);

    const loadPage = fastest(loads.page), loadBaseline = fastest(loads.baseline);
    console.log('\nRatios against the baseline of the same run:');
    console.log(`  Calculate click to four labels ${(times.click * 1000).toFixed(1)} us / core and four texts ` +
                `${(times.alone * 1000).toFixed(1)} us = ${(times.click / times.alone).toFixed(2)}x (target <= 1.20x)`);
    console.log(`  load to Calculate-ready ${loadPage.toFixed(1)} ms / one button over the same wasm ` +
                `${loadBaseline.toFixed(1)} ms = ${(loadPage / loadBaseline).toFixed(2)}x (target <= 1.50x)`);
  } finally {
    browser.close();
    server.close();
  }
}

main().catch((error) => { console.error(error.stack || String(error)); process.exit(1); });
