#include "system/escaped.h"

#include <cwchar>
#include <cwctype>

namespace periodos {

namespace {

// The escape of a byte that is not shown as it is: "\n", "\033".
std::string EscapeOf(unsigned char byte) {
  switch (byte) {
    case '\a':
      return "\\a";
    case '\b':
      return "\\b";
    case '\t':
      return "\\t";
    case '\n':
      return "\\n";
    case '\v':
      return "\\v";
    case '\f':
      return "\\f";
    case '\r':
      return "\\r";
    case '\\':
      return "\\\\";
  }
  char octal[5] = {'\\', static_cast<char>('0' + (byte >> 6)),
                   static_cast<char>('0' + ((byte >> 3) & 7)), static_cast<char>('0' + (byte & 7)),
                   '\0'};
  return octal;
}

}  // namespace

std::string Escaped(const std::string& text) {
  std::string shown;
  std::mbstate_t state{};
  for (size_t at = 0; at < text.size();) {
    wchar_t character;
    size_t length = std::mbrtowc(&character, text.data() + at, text.size() - at, &state);
    // A NUL, a byte that starts no character, or a character cut short: that byte, escaped.
    if (length == 0 || length > text.size() - at) {
      state = {};
      shown += EscapeOf(static_cast<unsigned char>(text[at++]));
      continue;
    }
    if (character == L'\\' || !std::iswprint(static_cast<wint_t>(character))) {
      for (size_t i = 0; i < length; ++i)
        shown += EscapeOf(static_cast<unsigned char>(text[at + i]));
    } else {
      shown.append(text, at, length);
    }
    at += length;
  }
  return shown;
}

}  // namespace periodos
