// How wide a text is, for the tables that line up texts in any language.
#pragma once

#include <cstddef>
#include <string>

namespace periodos {

// How many characters `text` holds in the encoding of the locale, not how many bytes: a Greek
// letter is two bytes in UTF-8 and one in ISO-8859-7. A byte that starts no character counts
// as one.
size_t TextWidth(const std::string& text);

// The first `characters` characters of `text`, counted as TextWidth counts them: cut on a
// character boundary, never inside a character of several bytes.
std::string CutToWidth(const std::string& text, size_t characters);

}  // namespace periodos
