// The PC character set: how each 8-bit screen code looks, and which typed character is which code.
#pragma once

#include <cstdint>
#include <string_view>

namespace periodos {

// UTF-8 text of the glyph that shows `code`; code 0 shows as a space.
std::string_view GlyphUtf8(uint8_t code);

// The code (128 to 255) whose glyph is `codepoint`, or -1 when there is none.
int Cp437FromUnicode(uint32_t codepoint);

}  // namespace periodos
