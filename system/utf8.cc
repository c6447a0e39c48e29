/*
 * Decodes by taking each character's length from its lead byte.
 */
#include "system/utf8.h"

namespace periodos {

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codepoints;
  for (size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Two-byte example: 0xCE & 0x1F is 0x0E, which joined with the low six bits of 0xAC gives
    // 0x3AC.
    char32_t codepoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) codepoint = codepoint << 6 | (text[i + k] & 0x3F);
    codepoints += codepoint;
    i += length;
  }
  return codepoints;
}

}  // namespace periodos
