# SPDX-License-Identifier: GPL-3.0-or-later
# The warnings every build of the program is held to, each an error: the desktop, the fuzz
# targets and the browser's module (emscripten's compiler is a clang).
add_compile_options(-Wall -Wextra -Wshadow -Wconversion -Werror)
# clang's -Wconversion also counts signedness changes, which GCC keeps apart; the code is held
# to GCC's sense of the flag.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-Wno-sign-conversion)
endif()
