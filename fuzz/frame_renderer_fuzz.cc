// The frame renderer on any screens, terminal sizes and cursor states: what reaches the
// terminal is only the few escape sequences it means to send, cursor moves inside the
// terminal, the bell, and the UTF-8 of printable glyphs; nothing a typed byte could smuggle in.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "console/frame_renderer.h"

namespace {

using periodos::TerminalSize;

// The length of the sequence at the start of `rest`, or 0 when it is not one of ours.
size_t SequenceLength(std::string_view rest, TerminalSize size) {
  for (std::string_view fixed : {"\x1b[0;37;40m", "\x1b[2J", "\x1b[?25l", "\x1b[?25h"}) {
    if (rest.substr(0, fixed.size()) == fixed) return fixed.size();
  }
  size_t at = 2;
  auto number = [&] {
    int value = 0;
    size_t start = at;
    while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9' && at - start < 4) {
      value = value * 10 + (rest[at++] - '0');
    }
    return at > start ? value : -1;
  };
  if (rest.substr(0, 2) != "\x1b[") return 0;
  int row = number();
  if (at >= rest.size() || rest[at++] != ';') return 0;
  int column = number();
  if (at >= rest.size() || rest[at++] != 'H') return 0;
  bool inside = row >= 1 && row <= size.rows && column >= 1 && column <= size.columns;
  return inside ? at : 0;
}

// The length of one UTF-8 character of a printable glyph at the start of `rest`, or 0.
size_t GlyphLength(std::string_view rest) {
  auto byte = [&](size_t i) { return static_cast<uint8_t>(rest[i]); };
  uint8_t lead = byte(0);
  if (lead >= 0x20 && lead < 0x7F) return 1;
  size_t length = lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3 : 0;
  if (length == 0 || rest.size() < length) return 0;
  uint32_t codepoint = lead & (length == 2 ? 0x1F : 0x0F);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    codepoint = codepoint << 6 | (byte(i) & 0x3F);
  }
  bool control = codepoint < 0xA0 || (codepoint >= 0xD800 && codepoint < 0xE000);
  return control || codepoint < (length == 2 ? 0x80u : 0x800u) ? 0 : length;
}

void Check(std::string_view bytes, TerminalSize size) {
  for (size_t at = 0; at < bytes.size();) {
    std::string_view rest = bytes.substr(at);
    size_t length = rest[0] == '\a' ? 1 : SequenceLength(rest, size);
    if (length == 0) length = GlyphLength(rest);
    if (length == 0) std::abort();
    at += length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  periodos::FrameRenderer renderer;
  TerminalSize terminal{in.ConsumeIntegralInRange(1, 60), in.ConsumeIntegralInRange(1, 200)};
  renderer.Invalidate(terminal);
  periodos::Screen screen;
  while (in.remaining_bytes() > 0) {
    int changes = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < changes; ++i) {
      screen.MoveCursor(in.ConsumeIntegralInRange(1, periodos::kRows),
                        in.ConsumeIntegralInRange(1, periodos::kColumns));
      // Now and then a cell drawn with a letter of another script, as --greek draws them.
      char16_t letter = in.ConsumeBool() ? 0 : in.ConsumeIntegralInRange<char16_t>(0x0386, 0x03CE);
      screen.Put(in.ConsumeIntegral<uint8_t>(), nullptr, letter);
    }
    if (in.ConsumeIntegralInRange(0, 7) == 0) {
      terminal = {in.ConsumeIntegralInRange(1, 60), in.ConsumeIntegralInRange(1, 200)};
      renderer.Invalidate(terminal);
    }
    Check(renderer.Render(screen, in.ConsumeBool(), in.ConsumeIntegralInRange(0, 3)), terminal);
  }
  return 0;
}
