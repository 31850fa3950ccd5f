// SPDX-License-Identifier: GPL-3.0-or-later
// The program that the hosts run. It is defined by the program, outside the platform; the
// entry returns the exit code of a normal end.
#pragma once

int ProgramMain();
