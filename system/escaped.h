// A text from outside the program (a command-line operand, a folder's name) as a message on a
// terminal may show it.
#pragma once

#include <string>

namespace periodos {

// `text` with every character that the locale cannot print written as a backslash escape, as
// coreutils shows a file name: a control character such as ESC or BEL, which would act on the
// terminal (ESC [2J clears it), as `\033` or `\a`, a byte that is no character of the locale's
// encoding as its octal value, and a backslash as `\\`. Printable text, Greek under a UTF-8
// locale included, stays as it is.
std::string Escaped(const std::string& text);

}  // namespace periodos
