// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's chromium (found on PATH) under playwright-core, as the browser test, the soak and
// the benchmark start it: headless, without a GPU, QUIC or the browser's own network traffic;
// playwright gives every launch a fresh profile directory and adds --no-sandbox.
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

const Flags = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
               "--disable-component-update", "--disable-sync"];

function chromiumPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error("no chromium on PATH");
}

// A headless chromium.
export function launchChromium() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: Flags });
}
