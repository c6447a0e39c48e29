// The screen's character writer under any sequence of output: the cursor and the cell it is
// drawn on stay on the screen, and no departed row is longer than a row.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "console/screen.h"

using periodos::kColumns;
using periodos::kRows;

namespace {

bool OnScreen(int row, int column) {
  return row >= 1 && row <= kRows && column >= 1 && column <= kColumns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  periodos::Screen screen;
  // Departed rows have to be kept here, or the length check after the loop would have nothing to
  // look at.
  periodos::ScreenEffects effects{.bells = 0, .keep_departed_rows = true, .departed_rows = {}};
  // Choosing an operation takes at least one byte of input, so the loop ends.
  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 6)) {
      case 0:
        screen.Put(in.ConsumeIntegral<uint8_t>(), &effects);
        break;
      case 1:
        screen.PrintText(in.ConsumeRandomLengthString(200), &effects);
        break;
      case 2:
        screen.Write(in.ConsumeRandomLengthString(200), &effects);
        break;
      case 3:
        screen.EndLine(&effects);
        break;
      case 4:
        // Unlike the cursor moves below, the column may be zero, negative or far past the right
        // edge.
        screen.TabToColumn(in.ConsumeIntegralInRange(-300, 300), &effects);
        break;
      case 5:
        screen.MoveCursor(in.ConsumeIntegralInRange(1, kRows),
                          in.ConsumeIntegralInRange(1, kColumns));
        break;
      case 6:
        screen.ClearScreen(&effects);
        break;
    }
    if (!OnScreen(screen.row(), screen.column())) std::abort();
    if (!OnScreen(screen.shown_row(), screen.shown_column())) std::abort();
    // Row numbers start at 1, but 0 is accepted here as well.
    if (screen.LastUsedRow() < 0 || screen.LastUsedRow() > kRows) std::abort();
  }
  for (const std::string& row : effects.departed_rows) {
    int glyphs = 0;
    // Counts the bytes that do not continue a UTF-8 character, so a glyph of two or three bytes
    // counts once: C3 A9 adds 1, not 2.
    for (char byte : row) glyphs += (static_cast<uint8_t>(byte) & 0xC0) != 0x80;
    if (glyphs > kColumns) std::abort();
  }
  return 0;
}
