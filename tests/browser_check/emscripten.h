// SPDX-License-Identifier: GPL-3.0-or-later
// Stand-ins for the declarations of emscripten's header that the browser host uses, so that
// the desktop's compiler and analysers can check platform/hosts/host_browser.cpp. The check
// only compiles the file, it never links it: the page's JavaScript bodies are dropped and
// their functions stay declared, with the signatures the browser build gives them.
#pragma once

#define EMSCRIPTEN_KEEPALIVE __attribute__((used))
#define EM_JS(ret, name, params, ...) extern "C" ret name params
#define EM_ASYNC_JS(ret, name, params, ...) extern "C" ret name params

extern "C" {
double emscripten_get_now(void);
[[noreturn]] void emscripten_force_exit(int status);
}
