// The page around the program: the canvas and its scale, the pointer, the
// speaker, the printout and the end of a run. The program (the WebAssembly
// module) calls the functions of `page` below; everything it needs from the
// browser goes through them.
'use strict';

// The program's instruction sentences, in each edition, that speak of a
// mouse, of clicking on bars and boxes, of a list "on the left" or of a
// printer to put on-line, in the words the reading view shows them in: its
// choices are buttons below the text, for a finger, a pen, a mouse or a
// key. Each sentence is written once, "[program's|view's]" where the two
// differ: the program's is the key, as the screen's description gives it
// (blanks squeezed, split words joined); a "#" stands for the digit a
// summary puts in, and the same digit goes into its words. Every other
// sentence is shown as the program wrote it.
const kReadingSentences = {
  en: [
    'Please [use your left mouse button to click on the appropriate box|choose the answer below].',
    '[Please click on the bar that reflects your choice|Choose the answer that fits best].',
    'However, you might like to give some attention to the six areas listed [on the left|below].',
    'However, the first item on the list [on the left|below] would seem to be a potentially serious problem area.',
    'The first # items on the list [on the left|below] would seem to be potentially serious problem areas.',
    'The first # items on the list [on the left|below] would deserve serious attention.',
    'In fact all # items on the list [on the left|below] would seem to be potentially serious problem areas.',
    'In fact the first # items on the list [on the left|below] would seem to be potentially serious problem areas.',
    'On the list [on the left|below], only the first item would seem to be a potentially serious problem area.',
    '[Click on|Choose] any of the [boxes|areas] [on the left|below] to display point for point suggestions.',
    '[Please make sure your printer is ON-LINE, then click on|Choose] "Print" to print, or [on |]"Cancel" to cancel printing.',
    'Check it and [click on|choose] "Print" to print again, or [on |]"Cancel" to cancel printing.',
    'Put paper in it and [click on|choose] "Print" to print again, or [on |]"Cancel" to cancel printing.',
  ],
  es: [
    'Por favor, [haga clic con el botón izquierdo del ratón en|elija abajo] la respuesta que corresponda.',
    '[Haga clic en la barra|Elija la respuesta] que mejor refleje su [respuesta|situación].',
    'No obstante, quizá le convenga prestar atención a las seis áreas de la lista de [la izquierda|abajo].',
    'Sin embargo, el primer punto de la lista de [la izquierda|abajo] parece ser un área problemática potencialmente grave.',
    'Los # primeros puntos de la lista de [la izquierda|abajo] parecen ser áreas problemáticas potencialmente graves.',
    'Los # primeros puntos de la lista de [la izquierda|abajo] merecen una atención seria.',
    'De hecho, los # puntos de la lista de [la izquierda|abajo] parecen ser áreas problemáticas potencialmente graves.',
    'De la lista de [la izquierda|abajo], solo el primer punto parece ser un área problemática potencialmente grave.',
    'De hecho, parece que los # primeros puntos de la lista de [la izquierda|abajo] son áreas problemáticas potencialmente graves.',
    '[Haga clic en|Elija] cualquiera de [los|las] [botones|áreas] de [la izquierda|abajo] para ver sugerencias punto por punto.',
    '[Asegúrese de que su impresora esté EN LÍNEA y luego haga clic en|Elija] "Imprimir" para imprimir o [en |]"Cancelar" para cancelar.',
    'Revísela y [haga clic en|elija] "Imprimir" para reintentar o [en |]"Cancelar".',
    'Póngale papel y [haga clic en|elija] "Imprimir" para reintentar o [en |]"Cancelar".',
  ],
};
const kReadingWords = {};
for (const [language, sentences] of Object.entries(kReadingSentences)) {
  kReadingWords[language] = sentences.map((both) => [1, 2].map((side) => both.replace(/\[([^|]*)\|([^\]]*)\]/g, `$${side}`)));
}

// A key matches a whole sentence: at the start of the paragraph or after
// the end of one, and up to the end of the paragraph or a blank.
const kReadingPatterns = {};
for (const [language, table] of Object.entries(kReadingWords)) {
  const patterns = table.map(([sentence, words]) => {
    const literal = sentence.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace('#', '(\\d)');
    return { sentence, words, pattern: new RegExp('(^|[.!?] )' + literal + '(?= |$)', 'g') };
  });
  patterns.any = new RegExp(patterns.map(({ pattern }) => pattern.source).join('|'));
  kReadingPatterns[language] = patterns;
}

// The paragraph of the edition in `language` in the reading view's words;
// the keys that matched go into `used` when it is given.
function inReadingWords(paragraph, language, used) {
  const patterns = kReadingPatterns[language];
  if (!patterns.any.test(paragraph)) return paragraph;
  let text = paragraph;
  for (const { sentence, words, pattern } of patterns) {
    text = text.replace(pattern, (match, before, digit) => {
      if (used) used.add(sentence);
      return before + (typeof digit === 'string' ? words.replace('#', digit) : words);
    });
  }
  return text;
}

// The tests of the table load this file in node, where there is no page.
if (typeof module === 'object') module.exports = { kReadingWords, inReadingWords, pageLanguage };

// The page's own words, in English and in Spanish: the program's captions
// by which it tells its screens apart, and what the page says itself.
const kPageWords = {
  name: ['English', 'Español'],
  veryTrue: ['Very true', 'Muy cierto'],
  fine: ['Fine!', '¡Bien!'],
  brother: ['Brother', 'Hermano'],
  cancel: ['Cancel', 'Cancelar'],
  print: ['Print', 'Imprimir'],
  information: ['Information', 'Información'],
  continue: ['Continue', 'Continuar'],
  backUp: ['Back up', 'Atrás'],
  quit: ['Quit', 'Salir'],
  yourAnswer: ['Your answer', 'Su respuesta'],
  printing: ['Printing', 'Impresión'],
  advicePage: ['Advice page', 'Página de consejos'],
  nextStep: ['Next step', 'Siguiente paso'],
  areas: ['Areas', 'Áreas'],
  leave: ['Leave Pastorion?', '¿Salir de Pastorion?'],
  answersLost: [' Your answers will be lost.', ' Se perderán sus respuestas.'],
  resultsLost: [' Your results will be lost.', ' Se perderán sus resultados.'],
  leaveButton: ['Leave', 'Salir'],
  stayButton: ['Stay', 'Quedarse'],
  again: ['Start again', 'Empezar de nuevo'],
  picture: ['Show the picture', 'Ver la imagen'],
  text: ['Show as text', 'Ver como texto'],
  screen: [
    "Pastorion's screen; what it says and its buttons follow",
    'Pantalla de Pastorion; a continuación, lo que dice y sus botones',
  ],
  restart: [
    'Start again in Spanish? Your answers so far will be lost.',
    '¿Empezar de nuevo en inglés? Se perderán sus respuestas.',
  ],
  noWasm: [
    'Pastorion needs a browser with WebAssembly; this one has none.',
    'Pastorion necesita un navegador con WebAssembly; este no lo tiene.',
  ],
  notLoaded: ['Pastorion could not load ', 'Pastorion no pudo cargar '],
  stopped: ['Pastorion stopped: ', 'Pastorion se detuvo: '],
  notStarted: ['Pastorion could not start: ', 'Pastorion no pudo iniciarse: '],
  fromDisk: [
    'This page is for a web server. To open Pastorion from disk, open pastorion.html instead.',
    'Esta página es para un servidor web. Para abrir Pastorion desde el disco, abra pastorion.html.',
  ],
};
const kLanguages = ['en', 'es'];

// The page's language: "#es" or "#en" in its address, else the first of the
// browser's languages that is Spanish or English, else English.
function pageLanguage(hash, languages) {
  const asked = hash.slice(1);
  if (kLanguages.includes(asked)) return asked;
  for (const tag of languages) {
    const primary = tag.toLowerCase().split('-')[0];
    if (kLanguages.includes(primary)) return primary;
  }
  return 'en';
}

(function () {
  if (typeof document === 'undefined') return;
  const language = pageLanguage(location.hash, navigator.languages || [navigator.language || '']);
  const edition = kLanguages.indexOf(language);
  const other = kLanguages[1 - edition];
  const words = {};
  for (const key in kPageWords) words[key] = kPageWords[key][edition];
  const main = document.querySelector('main');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const again = document.getElementById('again');
  const message = document.getElementById('message');
  const printout = document.getElementById('printout');
  const sharp = document.getElementById('sharp');
  const sharpContext = sharp.getContext('2d', { alpha: false });
  const viewSwitch = document.getElementById('view');
  const languageSwitch = document.getElementById('language');
  const switches = document.getElementById('switches');
  const mirror = document.getElementById('mirror');

  document.documentElement.lang = language;
  canvas.setAttribute('aria-label', words.screen);
  again.querySelector('a').textContent = words.again;
  viewSwitch.textContent = words.text;
  languageSwitch.lang = other;
  languageSwitch.textContent = kPageWords.name[1 - edition];

  function showMessage(text) {
    message.textContent = text;
    message.hidden = false;
    canvas.hidden = true;
    sharp.hidden = true;
    mirror.hidden = true;
    switches.hidden = true;
    again.hidden = true;
  }

  // The picture fills the window at any scale, in CSS pixels, so that zoom
  // and display scaling make it larger: nearest-neighbour at a whole number
  // of device pixels, else a copy at a larger whole factor smoothly scaled
  // down, page pixels square-edged with at most one blended device pixel
  // between them. The copy's factor is the first to leave the middle of
  // every page pixel a device pixel of its own colour (a bilinear filter
  // leaves (factor - 1) / factor of it clean), within a copy's memory. The
  // switches stand top right, one above the other beside or above the
  // picture where there is room, else side by side above it, the picture
  // lower.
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
    main.classList.remove('above');
    const besideRoom = (width - canvas.width * scale) / 2 - switches.offsetWidth;
    const aboveRoom = (height - canvas.height * scale) / 2 - switches.offsetHeight;
    if (besideRoom < 0 && aboveRoom < 0) {
      main.classList.add('above');
      above = switches.offsetHeight;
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
  // pixel for each page pixel, and on a touch screen where its text would be
  // under 12 px (8 page pixels tall at less than 1.5 CSS pixels each): a
  // tablet held upright. The window is measured whole, before the switch
  // takes its room. Once the switch is used, that choice holds for as long
  // as the page is open. Nothing of it is stored.
  let reading = false;
  let chosen = null;
  const coarse = window.matchMedia('(pointer: coarse)');

  function readingByDefault() {
    const width = window.innerWidth;
    const height = window.innerHeight;
    return width < 640 || height < 480 || (coarse.matches && Math.min(width / 640, height / 480) < 1.5);
  }

  function showView() {
    const wanted = chosen !== null ? chosen : readingByDefault();
    if (wanted !== reading) {
      reading = wanted;
      document.documentElement.classList.toggle('reading', reading);
      viewSwitch.textContent = reading ? words.picture : words.text;
      announcement.replaceChildren();
      if (asking !== null) stay();
      showScreenText();
    }
    if (asking !== null) placeQuestion();
    fit();
  }

  viewSwitch.addEventListener('click', () => {
    chosen = !reading;
    showView();
  });
  window.addEventListener('resize', showView);

  // The other language: at once while the program still waits on the
  // first choice (the mood) or has not yet shown it, else once the user
  // agrees, since the interview starts again. The page opens anew with the
  // language in its address, which stores nothing.
  let firstChoiceTaken = false;
  languageSwitch.addEventListener('click', () => {
    if (firstChoiceTaken && !window.confirm(words.restart)) return;
    location.hash = other;
    location.reload();
  });
  if (window.screen && screen.orientation) screen.orientation.addEventListener('change', showView);
  coarse.addEventListener('change', showView);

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
  // what is shown, its instruction sentences in the view's own words. The
  // choices are real buttons in the order the program tests them, whose
  // focus moves the program's pointer onto them and whose activation clicks
  // there. While the program has withdrawn its choices (a chirp and its
  // pause) the buttons stand where they are, unavailable, until the next
  // screen's take their place.
  const screenText = document.getElementById('screen-text');
  const announcement = document.getElementById('announcement');
  const choiceBox = document.getElementById('choices');
  const answerBox = document.getElementById('answers');
  const apartBox = document.getElementById('apart');
  const question = document.getElementById('question');
  const questionText = document.getElementById('question-text');
  const leaveButton = document.getElementById('leave');
  const stayButton = document.getElementById('stay');
  leaveButton.textContent = words.leaveButton;
  stayButton.textContent = words.stayButton;
  // Choices that stand apart from the answers, below them, out of a sliding
  // finger's way.
  const kApart = [words.backUp, words.quit];
  const kQuit = words.quit;
  // A new screen's choices, and the question before Quit, take no tap, click
  // or key for this long from the frame that first shows them, and look
  // unavailable. Nobody answers a screen that soon after seeing it (a bare
  // reaction to a light takes some 250 ms, reading even a short statement
  // over a second): such a tap was meant for the screen before, the second
  // of a double tap or a thumb resting on the glass. The moment is marked
  // for the page's tests.
  const kGuard_ms = 300;
  const kShownMark = 'choices shown';
  // What a screen's choices are, told by the first of these captions among
  // them: the name of their group and the question before Quit. The
  // diagnosis's choices are the areas, which no table names.
  const kLeave = words.leave;
  const kAnswersLost = kLeave + words.answersLost;
  const kResultsLost = kLeave + words.resultsLost;
  const kMood = { caption: words.fine, group: words.yourAnswer, question: kLeave };
  const kScreens = [
    { caption: words.veryTrue, group: words.yourAnswer, question: kAnswersLost, statement: true },
    kMood,
    { caption: words.brother, group: words.yourAnswer, question: kLeave },
    { caption: words.cancel, group: words.printing, question: kResultsLost },
    { caption: words.print, group: words.advicePage, question: kResultsLost },
    { caption: words.information, group: words.nextStep, question: kLeave },
    { caption: words.continue, group: words.nextStep, question: kLeave },
  ];
  const kAreas = { group: words.areas, question: kResultsLost };
  let shownScreen = kAreas;
  let shownTexts = [];
  let shownChoices = '';
  // Whether the program waits on the choices shown; the event time from
  // which they take a tap; whether that time has come.
  let available = false;
  let takenFrom = Infinity;
  let open = false;
  // Whether the screen described has started (its top shown, its guard
  // set); a click or a new text makes the next one start.
  let started = false;
  let announced = [];
  // One button for each choice in the program's order, kept from screen to
  // screen: a choice that stays the same keeps its button and its place.
  const choiceButtons = [];

  // Only the paragraphs that changed are written. The one at `headingAt` is
  // a heading, which takes the focus without being a stop for Tab.
  function showParagraphs(box, texts, headingAt = -1) {
    const shown = box.children;
    texts.forEach((text, i) => {
      const tag = i === headingAt ? 'H1' : 'P';
      if (i >= shown.length || shown[i].tagName !== tag) {
        const paragraph = document.createElement(tag);
        if (tag === 'H1') paragraph.tabIndex = -1;
        if (i < shown.length) shown[i].replaceWith(paragraph);
        else box.append(paragraph);
      }
      if (shown[i].textContent !== text) shown[i].textContent = text;
    });
    while (shown.length > texts.length) box.lastChild.remove();
  }

  // A screen's heading is its first paragraph after the title, which the
  // page has for its own.
  function showScreenText() {
    const headingAt = shownTexts.length > 1 && shownTexts[0] === document.title ? 1 : 0;
    const texts = reading ? shownTexts.map((text) => inReadingWords(text, language)) : shownTexts;
    showParagraphs(screenText, texts, headingAt);
  }

  function markAvailable() {
    const off = String(!(available && open));
    for (const button of choiceButtons) {
      if (button.getAttribute('aria-disabled') !== off) button.setAttribute('aria-disabled', off);
    }
  }

  function makeAvailable(on) {
    available = on;
    markAvailable();
  }

  function pointAt(button) {
    push(kMotion, button.centre[0], button.centre[1], 0);
  }

  // Runs `begin` in the frame that first shows what the page has just
  // written, with the event time from which taps count, and `end` when that
  // time has come; a later call makes an earlier one's do nothing.
  let guards = 0;
  function guardFromNextFrame(begin, end) {
    const mine = ++guards;
    requestAnimationFrame((frame) => {
      if (mine !== guards) return;
      begin(frame + kGuard_ms);
      performance.clearMarks(kShownMark);
      performance.mark(kShownMark, { startTime: frame });
      setTimeout(() => {
        if (mine === guards) end();
      }, Math.max(0, frame + kGuard_ms - performance.now()));
    });
  }

  // A new screen starts at its top. In the reading view the view goes to
  // its first line and the focus to its heading, so that a screen reader
  // reads it once and Tab goes on to its first choice. Beside the picture
  // the choice that had the focus hands it to the choice of its caption, or
  // else to the first; the program's pointer goes with it. Focus lays the
  // page out at once: that is left to the frame that shows the new screen,
  // and the program goes on.
  function startScreen(caption) {
    takenFrom = Infinity;
    open = false;
    guardFromNextFrame(
      (from) => {
        takenFrom = from;
        if (reading) {
          const heading = screenText.querySelector('h1');
          if (heading !== null) heading.focus({ preventScroll: true });
          window.scrollTo(0, 0);
        } else if (caption !== null && choiceButtons.length > 0) {
          const next = choiceButtons.find((button) => button.textContent === caption) || choiceButtons[0];
          if (document.activeElement !== next) next.focus();
        }
      },
      () => {
        open = true;
        markAvailable();
      },
    );
  }

  function clickChoice(button) {
    // One click a screen: the program's next choices make them available.
    makeAvailable(false);
    startSound();
    pointAt(button);
    push(kDown, button.centre[0], button.centre[1], 1);
    push(kUp, button.centre[0], button.centre[1], 1);
  }

  function choiceButton() {
    const button = document.createElement('button');
    button.type = 'button';
    button.addEventListener('focus', () => pointAt(button));
    // A press does not take the focus from where the screen put it (the
    // heading): a tap answers, and the next screen's heading then has the
    // focus already. Keys and assistive technology move the focus as ever.
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', (event) => {
      if (!available || event.timeStamp < takenFrom) return;
      if (reading && button.textContent === kQuit) ask(button);
      else clickChoice(button);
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

  // The middle of a choice's rectangle, rounded down, as [x, y]: where a
  // choice button points. It mirrors pc::ChoiceCentre; tests/web/access_test.js
  // holds the two equal (the arrow a button brings stands on the C++ centre).
  function choiceCentre(left, top, right, bottom) {
    return [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];
  }

  // `withdrawn`: the program takes no choice for now, on a screen that goes
  // on; its next choices are a new screen's.
  function showChoices(lines, withdrawn) {
    if (lines === '' && withdrawn) {
      makeAvailable(false);
      started = false;
      return;
    }
    const focused = choiceButtons.includes(document.activeElement) ? document.activeElement.textContent : null;
    if (lines !== shownChoices) {
      shownChoices = lines;
      const list = lines === '' ? [] : lines.split('\n');
      while (choiceButtons.length < list.length) choiceButtons.push(choiceButton());
      choiceButtons.length = list.length;
      list.forEach((line, i) => {
        const words = line.split(' ');
        const [left, top, right, bottom] = words.slice(0, 4).map(Number);
        const button = choiceButtons[i];
        button.centre = choiceCentre(left, top, right, bottom);
        const text = words.slice(4).join(' ');
        if (button.textContent !== text) button.textContent = text;
      });
      const captions = choiceButtons.map((button) => button.textContent);
      shownScreen = kScreens.find((kind) => captions.includes(kind.caption)) || kAreas;
      if (list.length > 0) firstChoiceTaken = shownScreen !== kMood;
      if (list.length > 0) choiceBox.setAttribute('aria-label', shownScreen.group);
      else choiceBox.removeAttribute('aria-label');
      mirror.classList.toggle('statement', shownScreen.statement === true);
      let split = list.length;
      while (split > 0 && kApart.includes(captions[split - 1])) --split;
      place(answerBox, choiceButtons.slice(0, split));
      place(apartBox, choiceButtons.slice(split));
    }
    if (!started) {
      started = true;
      startScreen(focused);
    }
    if (lines !== '' && !available && choiceButtons.includes(document.activeElement)) {
      pointAt(document.activeElement);
    }
    makeAvailable(lines !== '');
  }

  // Quit in the reading view asks once before it ends everything; "Leave"
  // then clicks the program's Quit, and "Stay" goes back to the screen as
  // it was, the focus where it was. The question's buttons have a new
  // screen's guard. Beside the picture the program's Quit is as it is.
  let asking = null;
  let askedFrom = Infinity;
  let focusedBefore = null;

  function markQuestion(on) {
    for (const button of [leaveButton, stayButton]) button.setAttribute('aria-disabled', String(!on));
  }

  function ask(quit) {
    asking = quit;
    askedFrom = Infinity;
    focusedBefore = document.activeElement;
    questionText.textContent = shownScreen.question;
    markQuestion(false);
    question.showModal();
    placeQuestion();
    questionText.focus({ preventScroll: true });
    guardFromNextFrame(
      (from) => {
        askedFrom = from;
      },
      () => markQuestion(true),
    );
  }

  // "Stay" stands where Quit was, so that a second tap on Quit stays; the
  // question and "Leave" stand above it, or below it where the window has
  // no room above.
  function placeQuestion() {
    const quit = asking.getBoundingClientRect();
    const box = choiceBox.getBoundingClientRect();
    const gap = parseFloat(getComputedStyle(apartBox).rowGap) || 24;
    const edge = 12;
    question.style.left = box.left - edge + window.scrollX + 'px';
    question.style.width = box.width + 2 * edge + 'px';
    stayButton.style.left = quit.left - box.left + edge + 'px';
    stayButton.style.width = quit.width + 'px';
    stayButton.style.height = quit.height + 'px';
    const room = `${quit.height + gap}px`;
    question.classList.remove('below');
    question.style.paddingTop = '';
    question.style.paddingBottom = room;
    const height = question.getBoundingClientRect().height;
    const above = quit.bottom >= height;
    if (!above) {
      question.classList.add('below');
      question.style.paddingTop = room;
      question.style.paddingBottom = '';
    }
    question.style.top = (above ? quit.bottom - height : quit.top) + window.scrollY + 'px';
  }

  function closeQuestion() {
    asking = null;
    ++guards;
    question.close();
  }

  function stay() {
    const back = focusedBefore;
    closeQuestion();
    if (back !== null && back.isConnected) back.focus({ preventScroll: true });
  }

  leaveButton.addEventListener('click', (event) => {
    if (event.timeStamp < askedFrom) return;
    const quit = asking;
    closeQuestion();
    clickChoice(quit);
  });
  stayButton.addEventListener('click', (event) => {
    if (event.timeStamp >= askedFrom) stay();
  });
  question.addEventListener('cancel', (event) => {
    event.preventDefault();
    stay();
  });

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
      if (texts.length !== shownTexts.length || texts.some((paragraph, i) => paragraph !== shownTexts[i])) {
        shownTexts = texts;
        started = false;
        showScreenText();
      }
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
        (error) => showMessage(words.notLoaded + 'pastorion.wasm: ' + error.message),
      );
    return {};
  }

  function start(inlined) {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      showMessage(words.noWasm);
      return;
    }
    showView();
    const settings = {
      page,
      arguments: [language],
      onAbort(what) {
        showMessage(words.stopped + what);
      },
    };
    if (!inlined) settings.instantiateWasm = loadBeside;
    Pastorion(settings).then(
      (module) => {
        program = module;
        forbidConnections();
      },
      (error) => showMessage(words.notStarted + error),
    );
  }

  if (typeof Pastorion === 'function') {
    start(true);
  } else if (location.protocol === 'file:') {
    // A browser fetches nothing beside a page opened from disk.
    showMessage(words.fromDisk);
  } else {
    const script = document.createElement('script');
    script.src = 'pastorion.js';
    script.onload = () => start(false);
    script.onerror = () => showMessage(words.notLoaded + 'pastorion.js.');
    document.body.append(script);
  }
})();
