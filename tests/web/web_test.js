'use strict';
// The little that every page test shares: its folders from the build, the
// site served on 127.0.0.1 or opened from disk, a browser of its own, and
// cases as rows of a table, each run in a fresh browser and reported by
// name.

const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { Browser } = require('./devtools');
const { serve } = require('./static_server');

const config = {
    site: path.resolve(process.env.QUILLMERE_WEB_SITE_DIR || 'site'),
    work: path.resolve(process.env.QUILLMERE_WEB_TEST_DIR || 'web-test'),
    output: process.env.QUILLMERE_TEST_OUTPUT_DIR || '',
    // The native checker of printed pages, as a JSON list: the program and
    // what runs it (node, for a build in WebAssembly).
    pageCheck: JSON.parse(process.env.QUILLMERE_PAGE_CHECK || '[]'),
    patternProgram: process.env.QUILLMERE_PATTERN_PROGRAM || '',
};

class Failure extends Error {}

function fail(message) { throw new Failure(message); }
function check(condition, message) { if (!condition) fail(message); }
function same(actual, expected, what) {
    const a = JSON.stringify(actual), e = JSON.stringify(expected);
    if (a !== e) fail(`${what}: ${a}, expected ${e}`);
}
function near(actual, expected, within, what) {
    if (!(Math.abs(actual - expected) <= within)) fail(`${what}: ${actual}, expected ${expected} within ${within}`);
}

const cases = [];
// One case, or one per row of the table, each row named by its name.
function test(name, body) { cases.push({ name, body }); }
function table(name, rows, body) {
    for (const row of rows) cases.push({ name: `${name}: ${row.name}`, body: (context) => body(context, row) });
}

function folderFor(name) {
    const folder = path.join(config.work, name.replace(/[^A-Za-z0-9.-]+/g, '-').slice(0, 80));
    fs.rmSync(folder, { recursive: true, force: true });
    fs.mkdirSync(folder, { recursive: true });
    return folder;
}

function savedOutput(file, name) {
    if (!config.output) return;
    fs.mkdirSync(config.output, { recursive: true });
    fs.copyFileSync(file, path.join(config.output, name));
}

// A program's standard output; its failure, with what it said, fails the case.
function run(program, args, options = {}) {
    try {
        return execFileSync(program, args, { encoding: 'utf8', maxBuffer: 1 << 26, ...options });
    } catch (error) {
        fail(`${program} ${args.join(' ')}: ${error.message}\n${error.stdout || ''}${error.stderr || ''}`);
    }
}

function pageCheck(args) {
    check(config.pageCheck.length > 0, 'no page checker given (QUILLMERE_PAGE_CHECK)');
    const [program, ...before] = config.pageCheck;
    return run(program, [...before, ...args], { env: { ...process.env } });
}

// Runs every case in order, each in a browser of its own; the site is
// served on 127.0.0.1 unless the test opens it itself. Exits with 1 if any
// case failed.
async function main({ width = 1024, height = 768, mobile = false, served = true, browser: wanted = true } = {}) {
    if (wanted) check(fs.existsSync(path.join(config.site, 'index.html')), `no site: ${config.site}/index.html`);
    fs.mkdirSync(config.work, { recursive: true });
    const server = served && wanted ? await serve(config.site) : null;
    let browser = null;
    let failed = 0;
    let ran = 0;
    const only = process.argv[2] ? new RegExp(process.argv[2]) : null;
    try {
        for (const { name, body } of cases) {
            if (only && !only.test(name)) continue;
            ++ran;
            const started = Date.now();
            const folder = folderFor(name);
            // A new profile each time: nothing stored, cached or installed
            // by one case is seen by the next.
            browser = wanted ? await Browser.launch({ profile: path.join(folder, 'profile'), width, height, mobile }) : null;
            const context = { browser, server, url: server ? server.url : null, folder, config };
            try {
                await body(context);
                console.log(`PASS  ${name} (${Date.now() - started} ms)`);
            } catch (error) {
                ++failed;
                console.log(`FAIL  ${name}\n      ${error instanceof Failure ? error.message : error.stack}`);
            } finally {
                if (browser) await browser.close();
                browser = null;
            }
        }
    } finally {
        if (browser) await browser.close();
        if (server) await server.stop();
    }
    console.log(failed ? `${failed} of ${ran} cases failed` : `all ${ran} cases passed`);
    process.exitCode = failed ? 1 : 0;
}

module.exports = { config, fail, check, same, near, test, table, main, run, pageCheck, savedOutput, Failure };
