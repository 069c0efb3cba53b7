'use strict';
// At a desktop width the page follows the window's design: each control's
// place and size as the design table gives them in twips, 15 to the CSS
// pixel, measured from txtD1's corner so that wherever the page sets the
// window down the controls keep their places to each other; and nothing
// overlaps.

const { table, test, main, same, check } = require('./web_test');
const { FormPage } = require('./form_page');
const { measureControls, overlapping } = require('./layout_check');

const twips = (left, top, width, height) => ({ left: left / 15, top: top / 15, width: width / 15, height: height / 15 });
const kDesign = {
    txtD1: twips(1200, 2760, 1095, 375),
    txtD2: twips(1200, 3360, 1095, 375),
    txtL: twips(1200, 3960, 1095, 375),
    Command1: twips(2880, 3360, 2055, 375),
    lblSi: twips(3480, 2760, 1215, 375),
    lblTheta: twips(6120, 4560, 1215, 375),
    lblr1: twips(6120, 5160, 1215, 375),
    lblr2: twips(6120, 5760, 1215, 375),
    Command2: twips(7920, 5160, 855, 375),
    cmdPrint: twips(2880, 3960, 2055, 375),
    Label8: twips(480, 4800, 4695, 1455),
    Command3: twips(7920, 4560, 855, 375),
    Picture1: twips(840, 240, 3780, 1935),
    Picture2: twips(5640, 240, 3405, 4095),
};

table('a control at its design place', Object.keys(kDesign).filter((id) => id !== 'txtD1').map((id) => ({ name: id, id })),
      async ({ browser, url }, row) => {
    const form = await FormPage.open(browser, url);
    const { controls } = await measureControls(form.page, ['txtD1', row.id]);
    const [origin, control] = ['txtD1', row.id].map((id) => controls.find((c) => c.id === id));
    check(origin && origin.shown && control && control.shown, `${row.id} or txtD1 is not shown`);
    const design = kDesign[row.id], d1 = kDesign.txtD1;
    const place = {
        left: Math.round(control.left - origin.left), top: Math.round(control.top - origin.top),
        width: Math.round(control.right - control.left), height: Math.round(control.bottom - control.top),
    };
    const expected = {
        left: Math.round(design.left - d1.left), top: Math.round(design.top - d1.top),
        width: Math.round(design.width), height: Math.round(design.height),
    };
    for (const side of ['left', 'top', 'width', 'height']) {
        check(Math.abs(place[side] - expected[side]) <= 1,
              `${row.id}: ${JSON.stringify(place)} from txtD1, expected ${JSON.stringify(expected)}`);
    }
});

test('nothing overlaps at a desktop width', async ({ browser, url }) => {
    const form = await FormPage.open(browser, url);
    check(!(await form.calculate('1', '2', '2')), 'Calculate showed a box');
    const { controls, documentWidth, innerWidth } = await measureControls(form.page);
    check(documentWidth <= innerWidth, `the page is ${documentWidth} px wide in ${innerWidth}`);
    same(overlapping(controls), [], 'controls over each other');
    same(controls.filter((c) => c.shown && c.cut).map((c) => c.id), [], 'controls cut off');
});

main({ width: 1024, height: 768 });
