// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program: it downloads the module and the data files with a bar of the
// bytes received, starts the program on the screen canvas and hands it the keys, the pointer
// and touches; its bar saves the picture and the graphs' data, plays a lesson and goes fullscreen. The build puts
// this script, minified, into index.html, with the sizes of the files in FileSizes. The page
// speaks the language of ?lang=sk|cs|en, else the first of the browser's languages it knows,
// else Slovak, and hands that language to the program.
"use strict";
const FileSizes = "@FILE_SIZES@";
const $ = id => document.getElementById(id);

// --- The language -----------------------------------------------------------------------------

// The page's own texts in each language: those of the page's elements by id (index.html holds
// the Slovak ones), and those the script writes.
const Texts = {
  sk: {
    title: "Kmity a vlny",
    elements: { "loading-text": "Načítava sa program Kmity a vlny…", retry: "Skúsiť znova", lesson: "Lekcia…",
                save: "Uložiť obrázok", data: "Uložiť údaje", full: "Celá obrazovka", "message-close": "Zavrieť",
                closing: "Program sa skončil.", again: "Spustiť znova", "turn-text": "Otočte zariadenie na šírku." },
    lessonHint: "Prehrá skript lekcie (súbor .script alebo .txt)",
    dataHint: "Uloží údaje grafov ako CSV pre tabuľkový procesor",
    nothingToExport: "Nie je čo uložiť: údaje sa ukladajú z grafov ukážky.",
    // A saved picture's name by the screen (AppState.sectionCode: the menu, the six screens,
    // the forced oscillations twice: setting and running).
    screens: ["menu", "volne-kmity", "nutene-kmity", "nutene-kmity", "skladanie-rovnobeznych-kmitov",
              "skladanie-kolmych-kmitov", "postupne-vlny", "stojate-vlny"],
    progress: (got, total) => `${got} z ${total} kB`,
    downloadFailed: names => (names.length > 1 ? "Nepodarilo sa stiahnuť súbory " : "Nepodarilo sa stiahnuť súbor ") +
                             names.join(", ") + ".",
    starting: "Program sa spúšťa…",
    startFailed: "Program sa nepodarilo spustiť.",
    startFailedBecause: reason => "Program sa nepodarilo spustiť: " + reason,
    lessonRefused: (name, line, reason) => `Lekcia ${name} sa nedá prehrať: chyba na riadku ${line} (${reason}).`,
    lessonNotDownloaded: (name, reason) => `Lekciu ${name} sa nepodarilo stiahnuť (${reason}).`,
    lessonPlaying: name => `Hrá sa lekcia ${name}`,
    lessonTakenOver: name => `Lekciu ${name} ste prevzali.`,
    lessonEnded: name => `Lekcia ${name} sa skončila.`,
  },
  cs: {
    title: "Kmitání a vlnění",
    elements: { "loading-text": "Načítá se program Kmitání a vlnění…", retry: "Zkusit znovu", lesson: "Lekce…",
                save: "Uložit obrázek", data: "Uložit data", full: "Celá obrazovka", "message-close": "Zavřít",
                closing: "Program skončil.", again: "Spustit znovu", "turn-text": "Otočte zařízení na šířku." },
    lessonHint: "Přehraje skript lekce (soubor .script nebo .txt)",
    dataHint: "Uloží data grafů jako CSV pro tabulkový procesor",
    nothingToExport: "Není co uložit: data se ukládají z grafů ukázky.",
    screens: ["menu", "volne-kmitani", "nucene-kmitani", "nucene-kmitani", "skladani-rovnobeznych-kmitu",
              "skladani-kolmych-kmitu", "postupne-vlneni", "stojate-vlneni"],
    progress: (got, total) => `${got} z ${total} kB`,
    downloadFailed: names => (names.length > 1 ? "Nepodařilo se stáhnout soubory " : "Nepodařilo se stáhnout soubor ") +
                             names.join(", ") + ".",
    starting: "Program se spouští…",
    startFailed: "Program se nepodařilo spustit.",
    startFailedBecause: reason => "Program se nepodařilo spustit: " + reason,
    lessonRefused: (name, line, reason) => `Lekci ${name} nelze přehrát: chyba na řádku ${line} (${reason}).`,
    lessonNotDownloaded: (name, reason) => `Lekci ${name} se nepodařilo stáhnout (${reason}).`,
    lessonPlaying: name => `Přehrává se lekce ${name}`,
    lessonTakenOver: name => `Lekci ${name} jste převzali.`,
    lessonEnded: name => `Lekce ${name} skončila.`,
  },
  en: {
    title: "Vibrations & waves",
    elements: { "loading-text": "Loading Vibrations & waves…", retry: "Try again", lesson: "Lesson…",
                save: "Save picture", data: "Save data", full: "Full screen", "message-close": "Close",
                closing: "The program has ended.", again: "Start again", "turn-text": "Please turn the device to landscape." },
    lessonHint: "Plays a lesson script (a .script or .txt file)",
    dataHint: "Saves the graphs' data as CSV for a spreadsheet",
    nothingToExport: "Nothing to save: the data come from a demonstration's graphs.",
    screens: ["menu", "free-oscillations", "forced-oscillations", "forced-oscillations",
              "adding-parallel-oscillations", "adding-perpendicular-oscillations", "travelling-waves",
              "standing-waves"],
    progress: (got, total) => `${got} of ${total} kB`,
    downloadFailed: names => (names.length > 1 ? "Could not download the files " : "Could not download the file ") +
                             names.join(", ") + ".",
    starting: "Starting the program…",
    startFailed: "The program could not start.",
    startFailedBecause: reason => "The program could not start: " + reason,
    lessonRefused: (name, line, reason) => `The lesson ${name} cannot be played: error on line ${line} (${reason}).`,
    lessonNotDownloaded: (name, reason) => `Could not download the lesson ${name} (${reason}).`,
    lessonPlaying: name => `Playing the lesson ${name}`,
    lessonTakenOver: name => `You have taken over from the lesson ${name}.`,
    lessonEnded: name => `The lesson ${name} has ended.`,
  },
};

// The language of ?lang=, else the first of the browser's languages whose primary tag the
// page knows, else Slovak.
function chosenLanguage() {
  const asked = new URLSearchParams(location.search).get("lang");
  if (Object.hasOwn(Texts, asked)) return asked;
  for (const tag of navigator.languages || [navigator.language]) {
    const primary = String(tag).split("-")[0].toLowerCase();
    if (Object.hasOwn(Texts, primary)) return primary;
  }
  return "sk";
}

const language = chosenLanguage();
const T = Texts[language];
// The help file of the language, downloaded instead of the others.
const HelpFile = { sk: "help.hlp", cs: "help-cs.hlp", en: "help-en.hlp" }[language];
const Downloads = ["kmity.js", "kmity.wasm", HelpFile, "obr.pic", "CS08.CHR"];

// The page's texts, title, language attribute and manifest (whose start address keeps the
// language) in the chosen language.
function translatePage() {
  document.documentElement.lang = language;
  document.title = T.title;
  $("manifest").href = `manifest-${language}.webmanifest`;
  for (const [id, text] of Object.entries(T.elements)) $(id).textContent = text;
  $("lesson").title = T.lessonHint;
  $("data").title = T.dataHint;
}
const stage = $("stage"), screen = $("screen"), cursor = $("cursor");
let program = null;      // the running program's module, null while none takes input
let compiled = null;     // the compiled WebAssembly module, kept for restarts
const files = {};        // the downloaded files by name
const received = {};     // bytes received of each file so far

// --- Downloading, with the bar ----------------------------------------------------------------

const kilobytes = bytes => (bytes / 1000).toFixed(0);

function showProgress() {
  let total = 0, got = 0;
  for (const name of Downloads) {
    total += FileSizes[name];
    got += Math.min(received[name] || 0, FileSizes[name]);
  }
  $("meter-bar").style.width = (100 * got / total).toFixed(1) + "%";
  $("meter").setAttribute("aria-valuenow", Math.round(100 * got / total));
  $("loading-bytes").textContent = T.progress(kilobytes(got), kilobytes(total));
}

// One file's bytes, counted into the bar as they arrive.
async function download(name) {
  const response = await fetch(name);
  if (!response.ok) throw new Error(`HTTP ${response.status}`);
  const chunks = [];
  let length = 0;
  const reader = response.body.getReader();
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    length += value.length;
    received[name] = length;
    showProgress();
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, at);
    at += chunk.length;
  }
  return bytes;
}

// Downloads what is still missing; on a failure says which files failed and offers to try
// again (the files already received are kept).
async function load() {
  $("retry").hidden = true;
  $("loading-text").textContent = T.elements["loading-text"];
  const failed = [];
  await Promise.all(Downloads.filter(name => !files[name]).map(name =>
    download(name).then(bytes => { files[name] = bytes; },
                        error => { received[name] = 0; failed.push(`${name} (${error.message})`); })));
  showProgress();
  if (failed.length) {
    $("loading-text").textContent = T.downloadFailed(failed);
    $("retry").hidden = false;
    $("retry").focus();
    return;
  }
  $("loading-text").textContent = T.starting;
  try {
    compiled = await WebAssembly.compile(files["kmity.wasm"]);
  } catch (error) {
    $("loading-text").textContent = T.startFailedBecause(error.message);
    return;
  }
  const glue = document.createElement("script");
  glue.text = new TextDecoder().decode(files["kmity.js"]);
  document.head.append(glue);
  start(await addressLesson);
}

// --- The picture ------------------------------------------------------------------------------

// A phone in landscape (the same query as in the page's style): the picture fills the height.
const phoneLandscape = window.matchMedia("(orientation: landscape) and (max-height: 500px)");

// The picture at 4:3 in the stage, with whole device pixels per picture row when there is room
// for two or more (the desktop window's rule), except on a phone, where it fills the stage.
function layout() {
  const ratio = window.devicePixelRatio || 1;
  const width = Math.round(stage.clientWidth * ratio), height = Math.round(stage.clientHeight * ratio);
  const widthFor = h => Math.floor((h * 4 + 1) / 3);
  let rows = phoneLandscape.matches ? 0 : Math.floor(height / 350);
  while (rows >= 2 && widthFor(rows * 350) > width) rows--;
  const h = rows >= 2 ? rows * 350 : Math.min(height, Math.floor(width * 3 / 4));
  const w = widthFor(h);
  for (const canvas of [screen, cursor]) {
    canvas.style.left = Math.floor((width - w) / 2) / ratio + "px";
    canvas.style.top = Math.floor((height - h) / 2) / ratio + "px";
    canvas.style.width = w / ratio + "px";
    canvas.style.height = h / ratio + "px";
  }
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen();
  else document.documentElement.requestFullscreen().catch(() => {});
}

// The program's state dump, or null while no program runs.
function stateDump() {
  return program ? JSON.parse(program.UTF8ToString(program._KmityStateDump())) : null;
}

// The desktop's screenshots' size: the picture at 4:3, each of its 350 rows three rows tall.
const PictureWidth = 1400, PictureHeight = 1050;

// Saves the screen (without the cursor) as the desktop's F12 writes it, a PNG the program
// scales to 1400 x 1050, named after the screen and the time.
function savePicture() {
  const state = stateDump();
  const at = state && program._KmityPicture();
  if (!at) return;
  const rgb = program.HEAPU8.subarray(at, at + PictureWidth * PictureHeight * 3);
  const picture = new ImageData(PictureWidth, PictureHeight);
  for (let i = 0, j = 0; j < rgb.length; i += 4, j += 3) {
    picture.data[i] = rgb[j];
    picture.data[i + 1] = rgb[j + 1];
    picture.data[i + 2] = rgb[j + 2];
    picture.data[i + 3] = 255;
  }
  const out = document.createElement("canvas");
  out.width = PictureWidth;
  out.height = PictureHeight;
  out.getContext("2d").putImageData(picture, 0, 0);
  const name = savedName(state, "png");
  out.toBlob(blob => offer(blob, name), "image/png");
}

// A saved file's name: after the screen and the time, with `extension`.
function savedName(state, extension) {
  const now = new Date(), two = n => String(n).padStart(2, "0");
  return `kmity-${T.screens[state.sectionCode] || "obrazovka"}-${now.getFullYear()}-${two(now.getMonth() + 1)}-` +
         `${two(now.getDate())}-${two(now.getHours())}${two(now.getMinutes())}${two(now.getSeconds())}.${extension}`;
}

// Hands `blob` to the browser as a download named `name`.
function offer(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Saves the graphs' data as the desktop's Shift-F12 writes it: the program's CSV, byte for
// byte (its byte-order mark included), named like the pictures; or says there is none.
function saveData() {
  const state = stateDump();
  if (!state) return;
  const at = program._KmityDataExport();
  if (!at) {
    showMessage(T.nothingToExport);
    return;
  }
  const bytes = program.HEAPU8.slice(at, at + program._KmityDataExportSize());
  offer(new Blob([bytes], { type: "text/csv;charset=utf-8" }), savedName(state, "csv"));
}

// --- Lessons ----------------------------------------------------------------------------------

// A message in the page (over the bar), with the line of a lesson that was refused.
function showMessage(text, line = "") {
  $("message-text").textContent = text;
  $("message-line").textContent = line;
  $("message-line").hidden = !line;
  $("message").hidden = false;
}

function setStatus(text) {
  $("status").textContent = text;
}

// Hands a lesson's text to a module: null when it is a script (played from the module's next
// poll when `play`), else what is wrong with it and where.
function giveLesson(module, text, play) {
  const bytes = new TextEncoder().encode(text);
  const at = module._KmityLessonText(bytes.length);  // (may grow the memory: HEAPU8 after it)
  module.HEAPU8.set(bytes, at);
  const line = module._KmityLesson(play ? 1 : 0);
  if (!line) return null;
  return { line, reason: module.UTF8ToString(module._KmityLessonError()), text: text.split(/\r?\n/)[line - 1] };
}

function refuseLesson(name, mistake) {
  showMessage(T.lessonRefused(name, mistake.line, mistake.reason), mistake.text);
}

// The page keeps every lesson it downloads from an address (the service worker keeps the
// lessons that come with the page), so that it plays offline what it played online before.
const LessonCache = "kmity-lessons";

// The lesson named by ?play=FILE (a script beside the page), or null; fetched beside the
// program's files. Without a network the copy kept when it was last downloaded plays.
async function lessonOfTheAddress() {
  const name = new URLSearchParams(location.search).get("play");
  if (!name) return null;
  let url, text;
  try {
    url = new URL(name, location.href).href;
    const response = await fetch(url);
    if (!response.ok) throw new Error(`HTTP ${response.status}`);
    text = await response.text();
  } catch (error) {
    // (A network that fails, not a server that answers, is a TypeError.)
    const kept = error instanceof TypeError && url && self.caches && await caches.match(url).catch(() => undefined);
    if (!kept) {
      showMessage(T.lessonNotDownloaded(name, error.message));
      return null;
    }
    text = await kept.text();
  }
  if (self.caches) caches.open(LessonCache).then(cache => cache.put(url, new Response(text))).catch(() => {});
  return { name, text };
}

// A lesson chosen or dropped: checked by the running program first, so that a malformed one
// changes nothing; then the program starts again and plays it from the start.
async function playFile(file) {
  if (!compiled) return;  // still loading
  const lesson = { name: file.name, text: await file.text() };
  const mistake = program && giveLesson(program, lesson.text, false);
  if (mistake) {
    refuseLesson(lesson.name, mistake);
    return;
  }
  if (program) program.halted = true;
  program = null;
  start(lesson);
}

// --- Running the program ----------------------------------------------------------------------

// The text the program wrote on the text screen, then the closing line and the button.
function finish(printed, closing = T.elements.closing) {
  program = null;
  stage.hidden = true;
  $("bar").hidden = true;
  $("text").textContent = printed.join("\n");
  $("closing").textContent = closing;
  $("end").hidden = false;
  $("again").focus();
}

// Starts the program with its data files in its current directory, playing `lesson` if given.
function start(lesson = null) {
  $("end").hidden = true;
  screen.getContext("2d").clearRect(0, 0, 640, 350);
  cursor.getContext("2d").clearRect(0, 0, 640, 350);
  setStatus("");
  const printed = [];
  let first = true;
  const module = {
    arguments: ["--lang", language],
    canvas: screen,
    cursorCanvas: cursor,
    files,
    toggleFullscreen,
    print: line => printed.push(line),
    printErr: line => console.warn(line),
    onPresent: () => {
      if (!first) return;
      first = false;
      performance.mark("kmity-first-frame");
      $("loading").hidden = true;
      stage.hidden = false;
      $("bar").hidden = false;
      layout();
      // The worker, registered now, fetches what it keeps after this frame. Offline the worker
      // in place serves the page: a registration would only fail to fetch it.
      if ("serviceWorker" in navigator && navigator.onLine) navigator.serviceWorker.register("sw.js").catch(() => {});
    },
    onRuntimeInitialized: () => {
      program = module;
      if (!lesson) return;
      const mistake = giveLesson(module, lesson.text, true);
      if (mistake) refuseLesson(lesson.name, mistake);
      else setStatus(T.lessonPlaying(lesson.name));
    },
    onLessonEnd: takenOver => setStatus(takenOver ? T.lessonTakenOver(lesson.name) : T.lessonEnded(lesson.name)),
    onExit: () => finish(printed),
    onAbort: what => { printed.push(String(what)); finish(printed); },
    instantiateWasm: (imports, receive) => {
      WebAssembly.instantiate(compiled, imports).then(instance => receive(instance, compiled),
                                                      error => finish([String(error)], T.startFailed));
      return {};
    },
  };
  createKmity(module);
}

// --- The page's events ------------------------------------------------------------------------

// Ctrl-S (Cmd-S) saves the picture; other keys go to the program, and what it (or the host)
// takes is kept from the browser.
window.addEventListener("keydown", event => {
  if (!program) return;
  if ((event.ctrlKey || event.metaKey) && !event.altKey && event.code === "KeyS") {
    event.preventDefault();
    if (!event.repeat) savePicture();
    return;
  }
  const bytes = new TextEncoder().encode(event.key + "\0" + event.code + "\0");
  if (bytes.length > program._KmityKeyTextSize()) return;  // no key of the program has such names
  program.HEAPU8.set(bytes, program._KmityKeyText());
  const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                    (event.getModifierState("AltGraph") ? 8 : 0) |
                    (event.getModifierState("NumLock") ? 16 : 0) | (event.metaKey ? 32 : 0);
  if (program._KmityKeyDown(modifiers, event.repeat ? 1 : 0) & 1) event.preventDefault();
});

// The pointer as an absolute position on the screen; a touch is the left button.
function pointer(event) {
  if (!program) return;
  const box = screen.getBoundingClientRect();
  let buttons = event.buttons & 3;
  if (event.pointerType === "touch") buttons = event.type === "pointerup" || event.type === "pointercancel" ? 0 : 1;
  program._KmityPointer(event.clientX - box.left, event.clientY - box.top, box.width, box.height, buttons);
  event.preventDefault();
}
for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel"]) screen.addEventListener(type, pointer);
screen.addEventListener("pointerdown", event => screen.setPointerCapture(event.pointerId));
screen.addEventListener("contextmenu", event => event.preventDefault());
window.addEventListener("blur", () => { if (program) program._KmityBlur(); });
window.addEventListener("resize", layout);
// The program's end unwinds out of its last wait as an exit status: that is no error.
window.addEventListener("unhandledrejection", event => {
  if (event.reason && event.reason.name === "ExitStatus") event.preventDefault();
});
// A button of the bar gives the keyboard back to the program once pressed.
const button = (id, action) => $(id).addEventListener("click", event => { action(); event.currentTarget.blur(); });
button("full", toggleFullscreen);
button("save", savePicture);
button("data", saveData);
button("lesson", () => $("lesson-file").click());
button("message-close", () => { $("message").hidden = true; });
$("lesson-file").addEventListener("change", event => {
  const file = event.target.files[0];
  event.target.value = "";
  if (file) playFile(file);
});
$("again").addEventListener("click", () => start());
$("retry").addEventListener("click", load);
document.addEventListener("dragover", event => {
  if (event.dataTransfer.types.includes("Files")) event.preventDefault();
});
document.addEventListener("drop", event => {
  const file = event.dataTransfer.files[0];
  if (!file) return;
  event.preventDefault();
  playFile(file);
});

translatePage();
const addressLesson = lessonOfTheAddress();
showProgress();
load();
