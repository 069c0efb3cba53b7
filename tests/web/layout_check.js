'use strict';
// The page's controls as laid out: each one's rectangle, whether it fits
// the viewport's width, whether its content is clipped, and which overlap.

// Every control the page shows: the window's, About's when open, and the
// page's own, by id.
const kControls = [
    'Picture1', 'Picture2', 'Label2', 'Label3', 'Label4', 'txtD1', 'txtD2', 'txtL', 'Command1', 'cmdPrint',
    'Command3', 'Command2', 'Label5', 'Label6', 'Label7', 'Label12', 'lblSi', 'lblTheta', 'lblr1', 'lblr2', 'Label8',
    'paper', 'margin', 'savePdf', 'saveSvg', 'saveDxf', 'calibrate', 'measuredAcross', 'measuredDown',
    'rememberScale', 'scaleShown', 'forgetScale',
];

// What the page shows of each control present: its box, its font size, and
// whether its content is cut off by its own box.
function measureControls(page, ids = kControls) {
    return page.evaluate(`(() => {
        const seen = [];
        for (const id of ${JSON.stringify(ids)}) {
            const e = document.getElementById(id);
            if (!e) continue;
            const r = e.getBoundingClientRect();
            const style = getComputedStyle(e);
            if (style.display === 'none' || style.visibility === 'hidden' || r.width === 0 || r.height === 0) {
                seen.push({ id, shown: false });
                continue;
            }
            const clips = ['hidden', 'clip', 'scroll', 'auto'].includes(style.overflowX) ||
                          ['hidden', 'clip', 'scroll', 'auto'].includes(style.overflowY);
            const isBox = e.tagName === 'INPUT' || e.tagName === 'SELECT' || e.tagName === 'CANVAS' || e.tagName === 'IMG';
            seen.push({
                id, shown: true,
                left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY,
                fontSize: parseFloat(style.fontSize),
                cut: !isBox && clips && (e.scrollWidth > e.clientWidth + 1 || e.scrollHeight > e.clientHeight + 1),
            });
        }
        return {
            controls: seen,
            innerWidth, documentWidth: document.documentElement.scrollWidth,
            scale: visualViewport ? visualViewport.scale : 1,
        };
    })()`);
}

function overlapping(controls) {
    const shown = controls.filter((c) => c.shown);
    const pairs = [];
    for (let i = 0; i < shown.length; ++i) {
        for (let j = i + 1; j < shown.length; ++j) {
            const a = shown[i], b = shown[j];
            const width = Math.min(a.right, b.right) - Math.max(a.left, b.left);
            const height = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
            if (width > 0.5 && height > 0.5) pairs.push(`${a.id} and ${b.id}`);
        }
    }
    return pairs;
}

module.exports = { kControls, measureControls, overlapping };
