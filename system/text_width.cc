#include "system/text_width.h"

#include <algorithm>
#include <cwchar>

namespace periodos {

namespace {

bool PlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c > 0; });
}

// The length in bytes of the character at `at`: a NUL, a byte that starts no character, or a
// character cut short counts as one byte.
size_t CharacterLength(const std::string& text, size_t at, std::mbstate_t* state) {
  size_t length = std::mbrlen(text.data() + at, text.size() - at, state);
  if (length == 0 || length > text.size() - at) {
    *state = {};
    return 1;
  }
  return length;
}

}  // namespace

size_t TextWidth(const std::string& text) {
  // Numbers and English words, most of what the tables hold: a byte a character in every
  // encoding the locale may have, without asking it.
  if (PlainAscii(text)) return text.size();
  std::mbstate_t state{};
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++characters) at += CharacterLength(text, at, &state);
  return characters;
}

std::string CutToWidth(const std::string& text, size_t characters) {
  if (PlainAscii(text)) return text.substr(0, characters);
  std::mbstate_t state{};
  size_t at = 0;
  for (; at < text.size() && characters > 0; --characters) at += CharacterLength(text, at, &state);
  return text.substr(0, at);
}

}  // namespace periodos
