// UTF-8, the encoding of the terminal, the transcript and the Greek texts.
#pragma once

#include <string>
#include <string_view>

namespace periodos {

// Appends the UTF-8 bytes of `codepoint` to `text`. Inline: the screen writes each of its
// letters through it.
inline void AppendUtf8(char32_t codepoint, std::string& text) {
  if (codepoint < 0x80) {
    text += static_cast<char>(codepoint);
  } else if (codepoint < 0x800) {
    text += static_cast<char>(0xC0 | codepoint >> 6);
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else if (codepoint < 0x10000) {
    text += static_cast<char>(0xE0 | codepoint >> 12);
    text += static_cast<char>(0x80 | (codepoint >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | codepoint >> 18);
    text += static_cast<char>(0x80 | (codepoint >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (codepoint >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (codepoint & 0x3F));
  }
}

// True for a byte after the first of a UTF-8 character: it belongs to the byte that starts it.
constexpr bool ContinuesUtf8(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The codepoints of `text`, which is well-formed UTF-8.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace periodos
