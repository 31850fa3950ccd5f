// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the program's data export back as a spreadsheet reads it: the lines split into
// fields, and a field as a number in the language's decimal sign.
#pragma once

#include <string>
#include <vector>

// The lines of a CSV text (after its byte-order mark, which must be there) split into fields
// as a spreadsheet splits them: at the separator outside quotes, a doubled quote inside them
// standing for one. Every line must end in CR LF.
std::vector<std::vector<std::string>> ReadCsv(std::string text, char separator);

// A cell as a number, read with the language's decimal sign (a spreadsheet's view of it); the
// other decimal sign, or anything after the number, fails the test.
double CellValue(std::string cell, char decimal);
