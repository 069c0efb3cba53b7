// The page of the web edition: the two windows made from the core's design
// tables, their clicks forwarded to the core, and the core's view interface
// (texts, enabled states, message boxes and questions) over the elements.
// Every text comes from the core; this script holds none.
'use strict';

(() => {
  const TWIPS_PER_PIXEL = 15;
  const PICTURES = {
    sideView: {src: 'images/side_view@2x.png', width: 248, height: 125},
    flatPattern: {src: 'images/flat_pattern@2x.png', width: 223, height: 269},
    rocket: {src: 'images/rocket_32.png', width: 32, height: 32},
  };
  const STORED_MARGIN = 'quillmere.margin';
  const STORED_SCALES = 'quillmere.printerScales';
  // The message box styles' icons, as the core's button values name them.
  const ICONS = {0: 'none', 16: 'critical', 32: 'question', 48: 'exclamation', 64: 'information'};

  let module = null;
  let design = null;
  const byId = (id) => document.getElementById(id);

  // Storage may be refused (a private window, a locked-down file:// page):
  // the page works on without it.
  const storage = {
    get(key) {
      try { return window.localStorage.getItem(key); } catch (e) { return null; }
    },
    set(key, value) {
      try {
        if (value === '') window.localStorage.removeItem(key); else window.localStorage.setItem(key, value);
      } catch (e) { /* kept for this visit only */ }
    },
  };

  // ---- Controls from the design tables ----

  // "&Calculate" -> C underlined, and its access key "c"; "&&" is one "&".
  function setCaption(element, caption) {
    element.replaceChildren();
    let key = '';
    let text = '';
    for (let i = 0; i < caption.length; ++i) {
      const c = caption[i];
      if (c === '&' && i + 1 < caption.length) {
        const next = caption[++i];
        if (next === '&' || key) { text += next; continue; }
        if (text) element.append(text);
        text = '';
        const underlined = document.createElement('u');
        underlined.textContent = next;
        element.append(underlined);
        key = next.toLowerCase();
        continue;
      }
      text += c;
    }
    if (text) element.append(text);
    if (key) {
      element.dataset.accessKey = key;
      element.setAttribute('aria-keyshortcuts', 'Alt+' + key.toUpperCase());
    }
  }

  function pixels(twips) { return (twips / TWIPS_PER_PIXEL) + 'px'; }

  function makeControl(control) {
    let element;
    switch (control.kind) {
      case 'textbox':
        element = document.createElement('input');
        element.type = 'text';
        element.autocomplete = 'off';
        element.spellcheck = false;
        element.setAttribute('autocapitalize', 'off');
        element.inputMode = 'decimal';
        break;
      case 'button':
        element = document.createElement('button');
        element.type = 'button';
        setCaption(element, control.caption);
        element.disabled = !control.enabled;
        break;
      case 'picture': {
        const picture = PICTURES[control.picture];
        element = document.createElement('img');
        element.src = picture.src;
        element.width = picture.width;
        element.height = picture.height;
        // Its place is kept before the image has loaded, so that nothing
        // moves under a finger on a phone, where the width follows the screen.
        element.style.setProperty('--picture-width', `${picture.width}px`);
        element.style.aspectRatio = `${picture.width} / ${picture.height}`;
        // A picture box takes the focus, as on the desktop; it shows a diagram
        // whose labels are the entries' and results' names.
        element.alt = design.pictureNames[control.name] || '';
        if (control.tabStop) element.tabIndex = 0;
        break;
      }
      case 'line':
        element = document.createElement('div');
        element.setAttribute('aria-hidden', 'true');
        break;
      default:
        if (control.pointingHand) {
          element = document.createElement('a');
          element.target = '_blank';
          element.rel = 'noopener';
          element.href = design.webSite;
        } else if (control.border) {
          element = document.createElement('output');
        } else {
          element = document.createElement(control.wrap ? 'p' : 'span');
        }
        element.textContent = control.caption;
    }
    element.id = control.index >= 0 ? control.name + '-' + control.index : control.name;
    if (control.index >= 0 && !byId(control.name)) element.dataset.arrayOf = control.name;
    element.classList.add('control', control.kind);
    if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
    if (control.border) element.classList.add('bordered');
    if (control.wrap) element.classList.add('wrapping');
    if (control.sizing === 'toText' || control.sizing === 'toTextCentred') element.classList.add('sized-to-text');
    if (control.sizing === 'toTextCentred') element.classList.add('centred');
    element.dataset.background = control.background;
    if (control.background === 'fixed') element.style.backgroundColor = control.backgroundRgb;
    if (control.foreground === 'fixed') element.style.color = control.foregroundRgb;
    element.style.fontSize = (control.font.points * 96 / 72) + 'px';
    if (control.font.bold) element.style.fontWeight = 'bold';
    if (control.font.underline) element.style.textDecoration = 'underline';
    element.style.left = pixels(control.left);
    element.style.top = pixels(control.top);
    if (control.kind === 'line') {
      element.style.width = pixels(control.width - control.left);
      element.style.height = control.lineWidth + 'px';
      element.style.backgroundColor = control.foregroundRgb;
    } else if (control.sizing !== 'toText' && control.sizing !== 'toTextCentred' && control.kind !== 'picture') {
      element.style.width = pixels(control.width);
      element.style.height = pixels(control.height);
    } else if (control.sizing === 'toTextCentred') {
      element.style.width = pixels(control.width);
    }
    return element;
  }

  // A label sized to its text captions the control that starts to its right
  // on the same row: it names that control, and stays beside it in one
  // column.
  function captionedControl(form, label) {
    let best = null;
    for (const other of form.controls) {
      if (other === label || other.kind === 'label' && other.sizing === 'toText') continue;
      if (other.top !== label.top || other.left <= label.left) continue;
      if (!best || other.left < best.left) best = other;
    }
    return best;
  }

  function makeWindow(container, form) {
    container.classList.add('window');
    container.style.setProperty('--client-width', pixels(form.width));
    container.style.setProperty('--client-height', pixels(form.height));
    const caption = document.createElement('div');
    caption.className = 'caption';
    caption.id = form.name + '-caption';
    container.append(caption);
    container.setAttribute('aria-labelledby', caption.id);
    const client = document.createElement('div');
    client.className = 'client';
    container.append(client);
    let order = 0;
    const orders = new Map();
    const captioned = new Set();
    for (const control of form.controls) orders.set(control.name, order += 2);
    for (const control of form.controls) {
      const element = makeControl(control);
      let place = orders.get(control.name);
      if (control.kind === 'label' && control.sizing === 'toText') {
        const named = captionedControl(form, control);
        if (named) {
          place = orders.get(named.name) - 1;
          element.dataset.captions = named.name;
          element.classList.add('field-caption');
          captioned.add(named.name);
        }
      }
      element.style.order = String(place);
      client.append(element);
    }
    for (const name of captioned) byId(name).classList.add('captioned');
    for (const label of client.querySelectorAll('[data-captions]')) {
      const named = byId(label.dataset.captions);
      if (named && named.matches('input, output')) {
        const labelElement = document.createElement('label');
        labelElement.htmlFor = named.id;
        labelElement.append(...label.childNodes);
        for (const attribute of label.attributes) labelElement.setAttribute(attribute.name, attribute.value);
        label.replaceWith(labelElement);
        if (named.matches('output')) named.setAttribute('aria-labelledby', labelElement.id);
      }
    }
    return caption;
  }

  function makePageControls() {
    const panel = byId('pageControls');
    let group = null;
    for (const control of design.pageControls) {
      if (control.kind === 'heading') {
        group = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.id = control.id;
        legend.textContent = control.caption;
        group.append(legend);
        panel.append(group);
        continue;
      }
      let element;
      if (control.kind === 'choice' || control.kind === 'textbox') {
        element = document.createElement(control.kind === 'choice' ? 'select' : 'input');
        if (control.kind === 'textbox') {
          element.type = 'text';
          element.inputMode = 'decimal';
          element.autocomplete = 'off';
        }
        const label = document.createElement('label');
        label.htmlFor = control.id;
        label.textContent = control.caption;
        const row = document.createElement('div');
        row.className = 'row';
        row.append(label, element);
        group.append(row);
      } else if (control.kind === 'output') {
        element = document.createElement('output');
        group.append(element);
      } else {
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = control.caption;
        group.append(element);
      }
      element.id = control.id;
      if (control.accessibleName) element.setAttribute('aria-label', control.accessibleName);
    }
    const paper = byId('paper');
    for (const choice of design.papers) {
      const option = document.createElement('option');
      option.value = choice.name;
      option.textContent = choice.shown;
      paper.append(option);
    }
    const language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    paper.value = module.ccall('quillmere_paper_for_language', 'string', ['string'], [language]);
    const margin = byId('margin');
    const storedMargin = storage.get(STORED_MARGIN);
    margin.value = storedMargin !== null ? storedMargin : String(design.defaultMargin);
    margin.addEventListener('input', () => storage.set(STORED_MARGIN, margin.value));
  }

  // ---- The core's view: one command's changes, applied when it ends ----

  let run = null;  // the changes of the command that runs
  let answers = [];
  let answered = 0;
  let question = null;

  // Each control's element and where its text is: a window's caption, a
  // box's value or a label's text. Looked up once while the element stands.
  const targets = new Map();
  function target(id) {
    let found = targets.get(id);
    if (found && found.element.isConnected) return found;
    const element = byId(id);
    if (!element) return null;
    if (element.matches('dialog, main')) found = {element: element.querySelector('.caption'), value: false};
    else found = {element, value: element.matches('input, select')};
    targets.set(id, found);
    return found;
  }

  function readText(id) {
    const found = target(id);
    if (!found) return '';
    return found.value ? found.element.value : found.element.textContent;
  }

  // Only what differs from what is shown is written: a command resets and
  // refills its fields, and the page need not lay them out again.
  function writeText(id, text) {
    const found = target(id);
    if (!found) return;
    if (found.value) {
      if (found.element.value !== text) found.element.value = text;
    } else if (found.element.textContent !== text) {
      found.element.textContent = text;
    }
  }

  function setEnabled(id, enabled) {
    const element = byId(id);
    if (!element || element.disabled === !enabled) return;
    element.disabled = !enabled;
    // The files follow the last shown pattern, as Print does.
    if (id === 'cmdPrint') for (const save of ['savePdf', 'saveSvg', 'saveDxf']) byId(save).disabled = !enabled;
  }

  const page = {
    text(id) { return run && run.texts.has(id) ? run.texts.get(id) : readText(id); },
    change(changes) {
      for (const change of changes) {
        if (change.text !== undefined) run.texts.set(change.id, change.text);
        if (change.enabled !== undefined) run.enabled.set(change.id, change.enabled);
      }
    },
    messageBox(prompt, style, title) { run.boxes.push({prompt, icon: ICONS[style & 0x70] || 'none', title, yesNo: false}); },
    answer(text, title) {
      if (answered < answers.length) return answers[answered++] ? 1 : 0;
      question = {prompt: text, title, icon: 'question', yesNo: true};
      return -1;
    },
    print(job) { run.prints.push(job); },
    download(name, type, bytes) { run.downloads.push({name, type, bytes}); },
    open(url) { run.opens.push(url); },
    storedScales() { return storage.get(STORED_SCALES) || ''; },
    storeScales(text) { run.stores.push(text); },
  };

  function newRun() {
    return {texts: new Map(), enabled: new Map(), boxes: [], prints: [], downloads: [], opens: [], stores: []};
  }

  // Runs one of the module's commands to its end: each question it asks is
  // put to the user, and the command runs again with the answers so far.
  async function command(name, argumentTypes = [], argumentValues = []) {
    answers = [];
    for (;;) {
      run = newRun();
      answered = 0;
      question = null;
      let status;
      const finished = run;
      try {
        status = module.ccall(name, 'number', argumentTypes, argumentValues);
      } finally {
        run = null;
      }
      if (status === 0) {
        await apply(finished);
        return;
      }
      answers.push(await showBox(question));
    }
  }

  async function apply(changes) {
    for (const [id, text] of changes.texts) writeText(id, text);
    for (const [id, enabled] of changes.enabled) setEnabled(id, enabled);
    for (const text of changes.stores) storage.set(STORED_SCALES, text);
    for (const url of changes.opens) window.open(url, '_blank', 'noopener');
    for (const file of changes.downloads) download(file);
    for (const job of changes.prints) await printJob(job);
    for (const box of changes.boxes) await showBox(box);
  }

  // ---- Message boxes and questions: modal <dialog> elements ----

  function showBox(box) {
    return new Promise((resolve) => {
      const returnFocus = document.activeElement;
      const dialog = document.createElement('dialog');
      dialog.className = 'message-box';
      dialog.dataset.icon = box.icon;
      const caption = document.createElement('div');
      caption.className = 'caption';
      caption.textContent = box.title || design.title;
      caption.id = 'message-box-caption';
      const body = document.createElement('div');
      body.className = 'body';
      const icon = document.createElement('span');
      icon.className = 'icon';
      icon.setAttribute('aria-hidden', 'true');
      const prompt = document.createElement('p');
      prompt.className = 'prompt';
      prompt.id = 'message-box-prompt';
      prompt.textContent = box.prompt;
      body.append(icon, prompt);
      const buttons = document.createElement('div');
      buttons.className = 'buttons';
      const choices = box.yesNo ? [['yes', design.buttons.yes], ['no', design.buttons.no]] : [['ok', design.buttons.ok]];
      for (const [answer, text] of choices) {
        const button = document.createElement('button');
        button.type = 'button';
        button.dataset.answer = answer;
        button.textContent = text;
        button.addEventListener('click', () => close(answer === 'yes'));
        buttons.append(button);
      }
      dialog.append(caption, body, buttons);
      dialog.setAttribute('aria-labelledby', caption.id);
      dialog.setAttribute('aria-describedby', prompt.id);
      dialog.setAttribute('role', box.yesNo ? 'alertdialog' : 'dialog');
      // Esc closes a box with one button; a question waits for Yes or No.
      dialog.addEventListener('cancel', (event) => {
        event.preventDefault();
        if (!box.yesNo) close(false);
      });
      function close(yes) {
        dialog.close();
        dialog.remove();
        if (returnFocus && returnFocus.isConnected) returnFocus.focus();
        resolve(yes);
      }
      document.body.append(dialog);
      dialog.showModal();
      buttons.firstChild.focus();
    });
  }

  // ---- Print view and downloads ----

  async function printJob(job) {
    const view = byId('printView');
    for (const old of view.querySelectorAll('img')) URL.revokeObjectURL(old.src);
    view.replaceChildren();
    byId('pageSize').textContent =
      '@page { size: ' + job.widthInches + 'in ' + job.heightInches + 'in; margin: 0 }';
    const images = [];
    for (const svg of job.pages) {
      const sheet = document.createElement('div');
      sheet.className = 'sheet';
      sheet.style.width = job.widthInches + 'in';
      sheet.style.height = job.heightInches + 'in';
      const image = document.createElement('img');
      image.alt = '';
      image.src = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      sheet.append(image);
      view.append(sheet);
      images.push(image.decode().catch(() => undefined));
    }
    await Promise.all(images);
    document.body.dataset.printJobs = String(Number(document.body.dataset.printJobs || 0) + 1);
    window.print();
  }

  function download(file) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([file.bytes], {type: file.type}));
    link.download = file.name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // ---- The windows' behaviour that is the toolkit's: keys, About, Quit ----

  function activeWindow() {
    const open = document.querySelectorAll('dialog[open]');
    return open.length ? open[open.length - 1] : byId('Form1');
  }

  function onKeyDown(event) {
    if (event.altKey && !event.ctrlKey && !event.metaKey && event.key && event.key.length === 1) {
      const key = event.key.toLowerCase();
      const target = activeWindow().querySelector('button[data-access-key="' + CSS.escape(key) + '"]');
      if (target) {
        event.preventDefault();
        // As a dialog's push button, clicked where the focus stays.
        if (!target.disabled) target.click();
      }
      return;
    }
    if (event.key === 'Tab' && !document.querySelector('dialog[open]')) {
      // Tab cycles within the page, as within a window: after the last
      // control comes Picture1 again.
      const focusable = [...document.querySelectorAll('#screen [tabindex="0"], #screen input, #screen select, #screen button')]
        .filter((element) => !element.disabled && element.offsetParent !== null);
      if (!focusable.length) return;
      const first = focusable[0];
      const last = focusable[focusable.length - 1];
      if (!event.shiftKey && document.activeElement === last) { event.preventDefault(); first.focus(); }
      else if (event.shiftKey && document.activeElement === first) { event.preventDefault(); last.focus(); }
    }
  }

  async function showAbout() {
    const about = byId('frmAbout');
    await command('quillmere_about_load');
    about.showModal();
    byId(design.about.firstFocus).focus();
  }

  function makeAbout() {
    const about = document.createElement('dialog');
    about.id = 'frmAbout';
    document.body.append(about);
    makeWindow(about, design.about);
    about.addEventListener('cancel', (event) => {
      event.preventDefault();
      byId(design.about.cancelButton).click();
    });
    about.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && !event.target.matches('button, a')) {
        event.preventDefault();
        byId(design.about.defaultButton).click();
      }
    });
    byId('cmdOK').addEventListener('click', () => about.close());
    byId('cmdSysInfo').addEventListener('click', () => command('quillmere_sys_info'));
    byId('Label1').addEventListener('click', (event) => {
      event.preventDefault();
      command('quillmere_link');
    });
  }

  function quit() {
    window.close();
    // A tab that a script did not open stays: the page starts afresh.
    setTimeout(() => {
      if (window.closed) return;
      byId('Form1').replaceChildren();
      makeWindow(byId('Form1'), design.form1).textContent = design.title;
      connectForm1();
      for (const save of ['savePdf', 'saveSvg', 'saveDxf']) byId(save).disabled = true;
      byId(design.form1.firstFocus).focus();
    }, 0);
  }

  function connectForm1() {
    byId('Command1').addEventListener('click', () => command('quillmere_calculate'));
    byId('cmdPrint').addEventListener('click', () => command('quillmere_print'));
    byId('Command3').addEventListener('click', showAbout);
    byId('Command2').addEventListener('click', quit);
  }

  function start(instance) {
    module = instance;
    module.page = page;
    design = JSON.parse(module.UTF8ToString(module.ccall('quillmere_design', 'number', [], [])));
    document.title = design.title;
    const form1Caption = makeWindow(byId('Form1'), design.form1);
    form1Caption.textContent = design.title;
    makePageControls();
    makeAbout();
    connectForm1();
    for (const [id, format] of [['savePdf', 'pdf'], ['saveSvg', 'svg'], ['saveDxf', 'dxf']]) {
      byId(id).disabled = true;
      byId(id).addEventListener('click', () => command('quillmere_download', ['string'], [format]));
    }
    byId('calibrate').addEventListener('click', () => command('quillmere_calibrate'));
    byId('rememberScale').addEventListener('click', () => command('quillmere_remember_scale'));
    byId('forgetScale').addEventListener('click', () => command('quillmere_forget_scale'));
    document.addEventListener('keydown', onKeyDown);
    command('quillmere_show_scale');
    byId(design.form1.firstFocus).focus();
    document.body.dataset.ready = '1';
  }

  // The module's script, which the page's head started, may have run
  // before this one or come after it.
  window.addEventListener('DOMContentLoaded', () => {
    const begin = () => createQuillmere().then(start);
    if (typeof createQuillmere === 'function') begin();
    else byId('module').addEventListener('load', begin);
  });

  // Offline use needs a service worker, which browsers run over http only.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
    window.addEventListener('load', () => navigator.serviceWorker.register('service-worker.js').catch(() => undefined));
  }
})();
