// The page around the program: the canvas and its scale, the pointer, the
// speaker, the printout and the end of a run. The program (the WebAssembly
// module) calls the functions of `page` below; everything it needs from the
// browser goes through them.
'use strict';
(function () {
  const main = document.querySelector('main');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const again = document.getElementById('again');
  const message = document.getElementById('message');
  const printout = document.getElementById('printout');
  const sharp = document.getElementById('sharp');
  const sharpContext = sharp.getContext('2d', { alpha: false });
  const viewSwitch = document.getElementById('view');
  const mirror = document.getElementById('mirror');

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
    sharp.hidden = true;
    mirror.hidden = true;
    viewSwitch.hidden = true;
    again.hidden = true;
  }

  // The picture fills the window at any scale, in CSS pixels, so that zoom
  // and display scaling make it larger: nearest-neighbour at a whole number
  // of device pixels, else a copy at a larger whole factor smoothly scaled
  // down, page pixels square-edged with at most one blended device pixel
  // between them. The copy's factor is the first to leave the middle of
  // every page pixel a device pixel of its own colour (a bilinear filter
  // leaves (factor - 1) / factor of it clean), within a copy's memory. The
  // view switch stands top right, beside or above the picture where there
  // is room, else above it, the picture lower.
  const kLargestCopyFactor = 6;
  let sharpFactor = 0;

  function copyFactor(device) {
    if (device <= 1) return 1;
    let factor = Math.ceil(device);
    while (factor < kLargestCopyFactor && (factor - 1) * device < factor) ++factor;
    return factor;
  }

  function drawSharp() {
    sharpContext.imageSmoothingEnabled = false;
    sharpContext.drawImage(canvas, 0, 0, sharp.width, sharp.height);
  }

  function fit() {
    if (reading) return;
    const ratio = window.devicePixelRatio || 1;
    const below = again.hidden ? 0 : again.offsetHeight;
    const width = window.innerWidth;
    let height = window.innerHeight - below;
    let above = 0;
    let scale = Math.min(width / canvas.width, height / canvas.height);
    const besideRoom = (width - canvas.width * scale) / 2 - viewSwitch.offsetWidth;
    const aboveRoom = (height - canvas.height * scale) / 2 - viewSwitch.offsetHeight;
    if (besideRoom < 0 && aboveRoom < 0) {
      above = viewSwitch.offsetHeight;
      height -= above;
      scale = Math.min(width / canvas.width, height / canvas.height);
    }
    const device = scale * ratio;
    const whole = Math.round(device) >= 1 && Math.abs(device - Math.round(device)) < 1e-9;
    const shownWidth = Math.floor(canvas.width * device + 1e-9);
    const shownHeight = Math.floor(canvas.height * device + 1e-9);
    const left = Math.round((width * ratio - shownWidth) / 2);
    const top = Math.round(above * ratio + (height * ratio - shownHeight) / 2);
    for (const shown of [canvas, sharp]) {
      shown.style.width = shownWidth / ratio + 'px';
      shown.style.height = shownHeight / ratio + 'px';
      shown.style.left = left / ratio + 'px';
      shown.style.top = top / ratio + 'px';
    }
    again.style.top = (top + shownHeight) / ratio + 'px';
    canvas.classList.toggle('whole', whole);
    main.classList.toggle('sharp', !whole);
    // A whole factor needs no copy: its memory goes.
    sharpFactor = whole ? 0 : copyFactor(device);
    if (sharp.width !== canvas.width * sharpFactor || sharp.height !== canvas.height * sharpFactor) {
      sharp.width = canvas.width * sharpFactor;
      sharp.height = canvas.height * sharpFactor;
    }
    if (sharpFactor > 0) drawSharp();
  }

  // The reading view (the screen's text and its choices as the page's own
  // text and buttons) is the default where the picture cannot show a CSS
  // pixel for each page pixel; once the switch is used, that choice holds
  // for as long as the page is open. Nothing of it is stored.
  let reading = false;
  let chosen = null;

  function showView() {
    const wanted = chosen !== null ? chosen : window.innerWidth < 640 || window.innerHeight < 480;
    if (wanted !== reading) {
      reading = wanted;
      document.documentElement.classList.toggle('reading', reading);
      viewSwitch.textContent = reading ? 'Show the picture' : 'Show as text';
      // Read aloud as it changes in the reading view, whose text is what
      // assistive technology reads; beside the picture the announcement does.
      if (reading) screenText.setAttribute('aria-live', 'polite');
      else screenText.removeAttribute('aria-live');
      announcement.replaceChildren();
    }
    fit();
  }

  viewSwitch.addEventListener('click', () => {
    chosen = !reading;
    showView();
  });
  window.addEventListener('resize', showView);
  if (window.screen && screen.orientation) screen.orientation.addEventListener('change', showView);

  // Pointer events, as the machine takes them: [kind, x, y, button, time]
  // with kind 0 motion, 1 button down, 2 button up; buttons 1 left, 2 right;
  // the time the event happened, on the clock of performance.now(), by which
  // the machine tells what was done while the program was busy.
  const kMotion = 0;
  const kDown = 1;
  const kUp = 2;
  const queue = [];
  let wake = null;

  function push(kind, x, y, button, time = performance.now()) {
    queue.push(kind, x, y, button, time);
    if (wake !== null) wake();
  }

  function logical(event) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * canvas.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * canvas.height) / box.height);
    return [Math.min(Math.max(x, 0), canvas.width - 1), Math.min(Math.max(y, 0), canvas.height - 1)];
  }

  // A mouse or a pen: where it is, and its buttons as they are held, both at
  // once included. A press or a release where it already was is no move:
  // the pointer stays where a screen may have placed it.
  let heldButtons = 0;
  let at = null;
  function followButtons(event) {
    const [x, y] = logical(event);
    const time = event.timeStamp;
    if (at === null || at[0] !== x || at[1] !== y) push(kMotion, x, y, 0, time);
    at = [x, y];
    const held = event.buttons & 3;
    for (const [bit, button] of [[1, 1], [2, 2]]) {
      if ((held & bit) !== (heldButtons & bit)) push(held & bit ? kDown : kUp, x, y, button, time);
    }
    heldButtons = held;
  }

  // Fingers: a touch moves the pointer to the finger and presses and
  // releases there when the finger lifts; a second finger before that is the
  // both-buttons gesture, the right button first so that no click is seen.
  const fingers = new Map();
  let tapPending = false;
  let bothHeld = false;
  function followFinger(event) {
    const [x, y] = logical(event);
    const time = event.timeStamp;
    if (event.type === 'pointerdown') {
      fingers.set(event.pointerId, [x, y]);
      if (fingers.size === 1) {
        tapPending = true;
        push(kMotion, x, y, 0, time);
      } else if (tapPending) {
        tapPending = false;
        bothHeld = true;
        const [firstX, firstY] = fingers.values().next().value;
        push(kDown, firstX, firstY, 2, time);
        push(kDown, firstX, firstY, 1, time);
      }
      return;
    }
    if (!fingers.has(event.pointerId)) return;
    const first = fingers.keys().next().value === event.pointerId;
    if (event.type === 'pointermove') {
      fingers.set(event.pointerId, [x, y]);
      if (first && tapPending) push(kMotion, x, y, 0, time);
      return;
    }
    fingers.delete(event.pointerId);
    if (tapPending && event.type === 'pointerup') {
      // The screen may have placed the pointer since the finger came down.
      push(kMotion, x, y, 0, time);
      push(kDown, x, y, 1, time);
      push(kUp, x, y, 1, time);
    }
    tapPending = false;
    if (bothHeld) {
      bothHeld = false;
      push(kUp, x, y, 1, time);
      push(kUp, x, y, 2, time);
    }
  }

  function onPointer(event) {
    event.preventDefault();
    if (event.type === 'pointerdown') {
      startSound();
      canvas.setPointerCapture(event.pointerId);
    }
    if (event.pointerType === 'touch') {
      followFinger(event);
    } else {
      followButtons(event);
    }
  }
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel']) {
    canvas.addEventListener(type, onPointer);
  }
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());

  // Sound: browsers allow it only after a gesture, so the audio context is
  // made at the first press. The program renders the samples; the processor
  // is connected only while there is something to play.
  let audio = null;
  let processor = null;
  let playing = false;
  let program = null;
  const kBlockSamples = 1024;

  function startSound() {
    if (audio !== null || program === null) return;
    const AudioContextClass = window.AudioContext || window.webkitAudioContext;
    if (AudioContextClass === undefined) return;
    try {
      audio = new AudioContextClass({ latencyHint: 'interactive' });
      processor = audio.createScriptProcessor(kBlockSamples, 0, 1);
    } catch (error) {
      audio = null;
      return;
    }
    processor.onaudioprocess = (event) => {
      const out = event.outputBuffer.getChannelData(0);
      const samples = program._WebAudioRender(out.length);
      out.set(program.HEAPF32.subarray(samples >> 2, (samples >> 2) + out.length));
      if (program._WebAudioSilent()) {
        processor.disconnect();
        playing = false;
      }
    };
    if (audio.state === 'suspended') audio.resume();
    program._WebAudioStart(audio.sampleRate, kBlockSamples);
  }


  // The screen as text: what the program says of it (its text, and the
  // choices it waits on). Beside the picture it is visually hidden, for
  // assistive technology, and its text is announced once the screen waits,
  // only what it did not say when it last waited; in the reading view it is
  // what is shown, and read as it changes. The choices are real buttons in
  // the order the program tests them, whose focus moves the program's
  // pointer onto them and whose activation clicks there. While the program
  // has withdrawn its choices (a chirp and its pause) the buttons stand where
  // they are, unavailable, until the next screen's take their place.
  const screenText = document.getElementById('screen-text');
  const announcement = document.getElementById('announcement');
  const choiceBox = document.getElementById('choices');
  const answerBox = document.getElementById('answers');
  const apartBox = document.getElementById('apart');
  // Choices that stand apart from the answers, below them, out of a sliding
  // finger's way.
  const kApart = ['Back up', 'Quit'];
  let shownChoices = '';
  let available = false;
  let announced = [];
  // One button for each choice in the program's order, kept from screen to
  // screen: a choice that stays the same keeps its button, its place and
  // its focus.
  const choiceButtons = [];

  // Only the paragraphs that changed are written, so that what is read as
  // it changes is what is new.
  function showParagraphs(box, texts) {
    const shown = box.children;
    texts.forEach((text, i) => {
      if (i >= shown.length) box.append(document.createElement('p'));
      if (shown[i].textContent !== text) shown[i].textContent = text;
    });
    while (shown.length > texts.length) box.lastChild.remove();
  }

  function makeAvailable(on) {
    available = on;
    for (const button of choiceButtons) {
      if (button.getAttribute('aria-disabled') !== String(!on)) button.setAttribute('aria-disabled', String(!on));
    }
  }

  function pointAt(button) {
    push(kMotion, button.centre[0], button.centre[1], 0);
  }

  function choiceButton() {
    const button = document.createElement('button');
    button.type = 'button';
    button.addEventListener('focus', () => pointAt(button));
    button.addEventListener('click', () => {
      if (!available) return;
      // One click a screen: the program's next choices make them available.
      makeAvailable(false);
      startSound();
      pointAt(button);
      push(kDown, button.centre[0], button.centre[1], 1);
      push(kUp, button.centre[0], button.centre[1], 1);
    });
    return button;
  }

  function place(box, buttons) {
    const shown = box.children;
    if (shown.length !== buttons.length || buttons.some((button, i) => shown[i] !== button)) {
      box.replaceChildren(...buttons);
    }
  }

  // The arrow keys, Home and End move among the choices as on the desktop.
  choiceBox.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const buttons = choiceButtons;
    const at = buttons.indexOf(document.activeElement);
    if (at < 0) return;
    const count = buttons.length;
    const to = {
      ArrowRight: (at + 1) % count,
      ArrowDown: (at + 1) % count,
      ArrowLeft: (at + count - 1) % count,
      ArrowUp: (at + count - 1) % count,
      Home: 0,
      End: count - 1,
    }[event.key];
    if (to === undefined) return;
    event.preventDefault();
    buttons[to].focus();
  });

  // `withdrawn`: the program takes no choice for now, on a screen that goes
  // on. The choice that had the focus keeps it on the next screen, or hands
  // it to the choice of its caption there, or else to the first; the
  // program's pointer goes with it.
  function showChoices(lines, withdrawn) {
    if (lines === '' && withdrawn) {
      makeAvailable(false);
      return;
    }
    const focused = choiceButtons.includes(document.activeElement) ? document.activeElement : null;
    if (lines !== shownChoices) {
      shownChoices = lines;
      const caption = focused === null ? null : focused.textContent;
      const list = lines === '' ? [] : lines.split('\n');
      while (choiceButtons.length < list.length) choiceButtons.push(choiceButton());
      choiceButtons.length = list.length;
      list.forEach((line, i) => {
        const words = line.split(' ');
        const [left, top, right, bottom] = words.slice(0, 4).map(Number);
        const button = choiceButtons[i];
        button.centre = [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];
        const text = words.slice(4).join(' ');
        if (button.textContent !== text) button.textContent = text;
      });
      let split = list.length;
      while (split > 0 && kApart.includes(choiceButtons[split - 1].textContent)) --split;
      place(answerBox, choiceButtons.slice(0, split));
      place(apartBox, choiceButtons.slice(split));
      if (caption !== null && list.length > 0) {
        const next = choiceButtons.find((button) => button.textContent === caption) || choiceButtons[0];
        // Focus makes the browser lay the page out at once: that is left
        // to the frame that shows the new choices, and the program goes on.
        if (document.activeElement !== next) {
          requestAnimationFrame(() => {
            if (next.isConnected && choiceButtons.includes(next)) next.focus();
          });
        }
      }
    }
    if (lines !== '' && !available && choiceButtons.includes(document.activeElement)) {
      pointAt(document.activeElement);
    }
    makeAvailable(lines !== '');
  }

  let restart = null;
  const page = {
    // The page, or the text screen, as width x height RGBA bytes at
    // `offset` in the program's memory.
    present(memory, offset, width, height) {
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        fit();
      }
      const rgba = new Uint8ClampedArray(memory, offset, width * height * 4);
      context.putImageData(new ImageData(rgba, width, height), 0, 0);
      if (sharpFactor > 0 && !reading) drawSharp();
    },

    // Resolves at the next pointer event, or after timeout_ms (never when
    // negative); 0 only lets the browser do what it has waiting.
    wait(timeoutMs) {
      return new Promise((resolve) => {
        let timer = null;
        const done = () => {
          wake = null;
          if (timer !== null) clearTimeout(timer);
          resolve();
        };
        if (queue.length > 0) {
          resolve();
          return;
        }
        wake = done;
        if (timeoutMs === 0) {
          const channel = new MessageChannel();
          channel.port1.onmessage = done;
          channel.port2.postMessage(null);
        } else if (timeoutMs > 0) {
          timer = setTimeout(done, timeoutMs);
        }
      });
    },

    takeEvents(maxEvents) {
      return queue.splice(0, 5 * maxEvents);
    },

    soundChanged() {
      if (audio === null || playing) return;
      processor.connect(audio.destination);
      playing = true;
    },

    // The printed lines go into the print-only element; the browser's print
    // dialog takes it from there once the page has been drawn.
    print(text) {
      printout.textContent = text;
      setTimeout(() => window.print(), 0);
    },

    // The program's description of the screen: its paragraphs and its
    // choices ("left top right bottom caption"), one to a line.
    describe(text, choices, settled) {
      const texts = text === '' ? [] : text.split('\n');
      showParagraphs(screenText, texts);
      showChoices(choices, !settled && text !== '');
      if (!settled) return;
      const fresh = texts.filter((paragraph) => !announced.includes(paragraph));
      announced = texts;
      // Nothing of it was in the last announcement: all of it is written anew.
      if (fresh.length > 0 && !reading) showParagraphs(announcement, fresh);
    },

    // The run is over: the link under the last screen starts another.
    ended() {
      again.hidden = false;
      fit();
      return new Promise((resolve) => {
        restart = resolve;
      });
    },
  };

  again.querySelector('a').addEventListener('click', (event) => {
    event.preventDefault();
    if (restart === null) return;
    // Presses on the last run's end are not the next run's clicks.
    queue.length = 0;
    again.hidden = true;
    fit();
    const go = restart;
    restart = null;
    go();
  });

  // The page's policy lets it fetch its own WebAssembly when that is a file
  // beside it; once the program runs, a second policy forbids every
  // connection, so nothing can be sent anywhere.
  function forbidConnections() {
    const policy = document.createElement('meta');
    policy.httpEquiv = 'Content-Security-Policy';
    policy.content = "connect-src 'none'";
    document.head.append(policy);
  }

  // The WebAssembly beside the page, fetched so that a failure can be named.
  function loadBeside(imports, receive) {
    fetch('pastorion.wasm')
      .then((response) => {
        if (!response.ok) throw new Error(`${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      })
      .then((bytes) => WebAssembly.instantiate(bytes, imports))
      .then(
        (result) => receive(result.instance, result.module),
        (error) => showMessage('Pastorion could not load pastorion.wasm: ' + error.message),
      );
    return {};
  }

  function start(inlined) {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showMessage('Pastorion needs a browser with WebAssembly; this one has none.');
      return;
    }
    showView();
    const settings = {
      page,
      onAbort(what) {
        showMessage('Pastorion stopped: ' + what);
      },
    };
    if (!inlined) settings.instantiateWasm = loadBeside;
    Pastorion(settings).then(
      (module) => {
        program = module;
        forbidConnections();
      },
      (error) => showMessage('Pastorion could not start: ' + error),
    );
  }

  if (typeof Pastorion === 'function') {
    start(true);
  } else if (location.protocol === 'file:') {
    // A browser fetches nothing beside a page opened from disk.
    showMessage('This page is for a web server. To open Pastorion from disk, open pastorion.html instead.');
  } else {
    const script = document.createElement('script');
    script.src = 'pastorion.js';
    script.onload = () => start(false);
    script.onerror = () => showMessage('Pastorion could not load pastorion.js.');
    document.body.append(script);
  }
})();
