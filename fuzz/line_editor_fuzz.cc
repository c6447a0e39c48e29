// The line editor on any keys from any cursor position: the line never passes its limit, the
// cursor stays on the screen, Esc empties the line, and Enter ends it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "console/line_editor.h"

using periodos::Key;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  periodos::Screen screen;
  screen.MoveCursor(in.ConsumeIntegralInRange(1, periodos::kRows),
                    in.ConsumeIntegralInRange(1, periodos::kColumns));
  periodos::ScreenEffects effects{
      .bells = 0, .keep_departed_rows = in.ConsumeBool(), .departed_rows = {}};
  periodos::LineEditor editor;
  while (in.remaining_bytes() > 0) {
    Key key{in.PickValueInArray({Key::kChar, Key::kChar, Key::kChar, Key::kEnter, Key::kBackspace,
                                 Key::kEscape, Key::kLeft}),
            in.ConsumeIntegral<uint8_t>()};
    if (key.kind != Key::kChar) key.code = 0;
    size_t before = editor.line().size();
    bool ended = editor.Feed(key, screen, &effects);
    if (ended != (key.kind == Key::kEnter)) std::abort();
    size_t after = editor.line().size();
    if (after > periodos::kMaxLineLength) std::abort();
    if (key.kind == Key::kEscape && after != 0) std::abort();
    if ((key.kind == Key::kBackspace || key.kind == Key::kLeft) &&
        after != (before ? before - 1 : 0)) {
      std::abort();
    }
    if (screen.row() < 1 || screen.row() > periodos::kRows || screen.column() < 1 ||
        screen.column() > periodos::kColumns) {
      std::abort();
    }
    if (ended) break;
  }
  return 0;
}
