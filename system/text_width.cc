#include "system/text_width.h"

#include <cwchar>

namespace periodos {

size_t TextWidth(const std::string& text) {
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
