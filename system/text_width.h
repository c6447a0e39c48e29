// How wide a text is, for the tables that line up texts in any language.
#pragma once

#include <cstddef>
#include <string>

namespace periodos {

// How many characters `text` holds in the encoding of the locale, not how many bytes: a Greek
// letter is two bytes in UTF-8 and one in ISO-8859-7. A byte that starts no character counts
// as one.
size_t TextWidth(const std::string& text);

}  // namespace periodos
