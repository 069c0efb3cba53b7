'use strict';
// A static host on 127.0.0.1 for the site folder, as any plain web host
// serves it, and stoppable at once: the offline test takes the network away
// by stopping it.

const http = require('http');
const fs = require('fs');
const path = require('path');

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.cur': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

// Serves the folder on a free port; resolves to { url, stop, requests }.
function serve(folder) {
    const root = path.resolve(folder);
    const requests = [];
    const server = http.createServer((request, response) => {
        const address = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        requests.push(address);
        let file = path.join(root, path.normalize(address));
        if (!file.startsWith(root)) {
            response.writeHead(403).end();
            return;
        }
        if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
        fs.readFile(file, (error, bytes) => {
            if (error) {
                response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
                return;
            }
            response.writeHead(200, {
                'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
                'Content-Length': bytes.length,
                'Cache-Control': 'no-cache',
            });
            response.end(bytes);
        });
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const { port } = server.address();
            resolve({
                url: `http://127.0.0.1:${port}/`,
                requests,
                stop: () => new Promise((done) => {
                    server.close(() => done());
                    server.closeAllConnections();
                }),
            });
        });
    });
}

module.exports = { serve };
