#include "system/text_width.h"

#include <algorithm>
#include <cwchar>

namespace periodos {

size_t TextWidth(const std::string& text) {
  // Numbers and English words, most of what the tables hold: a byte a character in every
  // encoding the locale may have, without asking it.
  if (std::all_of(text.begin(), text.end(), [](char c) { return c > 0; })) return text.size();
  std::mbstate_t state{};
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++characters) {
    size_t length = std::mbrlen(text.data() + at, text.size() - at, &state);
    // A NUL, a byte that starts no character, or a character cut short: one byte.
    if (length == 0 || length > text.size() - at) {
      length = 1;
      state = {};
    }
    at += length;
  }
  return characters;
}

}  // namespace periodos
