// SPDX-License-Identifier: GPL-3.0-or-later
// Checks what the page's module leaves out of asyncify's instrumentation: no function that
// a name pattern of the never-waiting list matches may reach a wait by direct calls. A wait
// is a call of one of the named waiting imports, or of a function that makes an indirect
// call and is not on the list (asyncify counts any such call as one that may wait). Reads
// the text form of the module linked with its functions' names (wasm-dis).
//
//   node check_waits.mjs MODULE.wat NEVER_WAITING.txt IMPORT...
import { readFileSync } from "node:fs";

const [watFile, listFile, ...waitingImports] = process.argv.slice(2);
if (!watFile || !listFile || waitingImports.length == 0) {
  console.error("usage: node check_waits.mjs MODULE.wat NEVER_WAITING.txt IMPORT...");
  process.exit(64);
}
const wat = readFileSync(watFile, "utf8");

// The names as the names section writes them, with their escapes undone.
const unescape = name => name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
// A pattern's "*" stands for any run of characters; everything else stands for itself.
const patterns = readFileSync(listFile, "utf8").split("\n").filter(line => line.trim() != "")
  .map(line => new RegExp("^" + line.trim().split("*").map(part => part.replace(/[.+?^${}()|[\]\\]/g, "\\$&")).join(".*") + "$"));
const neverWaiting = name => patterns.some(pattern => pattern.test(name));

// Each function's direct callees, and whether it calls through a pointer.
const callees = new Map();
const indirect = new Set();
for (const body of wat.split(/\n(?= \(func \$)/).slice(1)) {
  const name = unescape(body.match(/^ \(func \$([^\s)]+)/)[1]);
  callees.set(name, new Set([...body.matchAll(/\((?:return_)?call \$([^\s)]+)/g)].map(m => unescape(m[1]))));
  if (/\((?:return_)?call_indirect[ \n]/.test(body)) indirect.add(name);
}
const imports = new Set([...wat.matchAll(/^ \(import "[^"]*" "[^"]*" \(func \$([^\s)]+)/gm)].map(m => unescape(m[1])));
for (const name of waitingImports) {
  if (!imports.has(name)) {
    console.error(`check_waits: the module imports no ${name}`);
    process.exit(1);
  }
}

// The functions that may wait, each with the callee through which it does, back to a root.
const reason = new Map(waitingImports.map(name => [name, null]));
for (const name of indirect) if (!neverWaiting(name)) reason.set(name, null);
for (let grown = true; grown;) {
  grown = false;
  for (const [name, called] of callees) {
    if (reason.has(name)) continue;
    for (const callee of called) {
      if (reason.has(callee)) {
        reason.set(name, callee);
        grown = true;
        break;
      }
    }
  }
}

const chain = name => {
  const links = [];
  for (let at = name; at != null; at = reason.get(at)) links.push(at);
  return links.join(" -> ");
};
const wrong = [...callees.keys()].filter(name => neverWaiting(name) && reason.has(name));
for (const name of wrong) console.error(`check_waits: listed as never waiting, but waits: ${chain(name)}`);
if (wrong.length > 0) process.exit(1);
const waiting = [...reason.keys()].filter(name => callees.has(name)).length;
console.log(`check_waits: ${callees.size} functions, ${waiting} may wait, none of them on the list`);
