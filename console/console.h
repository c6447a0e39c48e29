// The console of the program: screen operations with their rules, line input, pause, beep,
// and the end of the run.
#pragma once

#include <string>
#include <string_view>

#include "console/display.h"
#include "console/input_line.h"
#include "console/keyboard.h"
#include "console/screen.h"
#include "console/text_script.h"
#include "system/clock.h"
#include "system/interrupts.h"

namespace periodos {

// The devices a console works with; tests hand in fakes.
struct ConsoleDevices {
  Display& display;
  Keyboard& keyboard;
  Clock& clock;
  Interrupts& interrupts;
};

class Console {
 public:
  explicit Console(const ConsoleDevices& devices);

  // The screen as the program sees it, whatever the display makes of it.
  const Screen& screen() const { return screen_; }
  // Draws the texts that `script` knows in its letters from now on; null: as written.
  void UseScript(const TextScript* script) { script_ = script; }

  // Blanks all 25 rows; cursor to row 1, column 1.
  void ClearScreen();
  // Fails with code 5 outside rows 1 to 25 or columns 1 to 80.
  void MoveCursor(int row, int column);
  // The fit rule, then the text; ends the run instead when Ctrl-C was pressed.
  void PrintText(std::string_view text);
  // The fit rule, then the number item; ends the run instead when Ctrl-C was pressed.
  void PrintNumber(long long value);
  // Cursor to column 1 of the next row, scrolling at row 24.
  void EndLine();
  // Spaces up to the column that `n` names.
  void TabToColumn(int n);
  // `count` copies of the first character of `text`; fails with code 5 on a negative count or
  // an empty text.
  std::string RepeatChar(int count, const std::string& text);
  // Rings the bell without waiting for it.
  void Beep();

  // Prints the prompt (and "? "), reads and edits one line with the cursor shown, ends the line.
  void PromptLine(std::string_view prompt, bool question_mark);
  // The next number or text field of the last input line.
  double ParseNumber() { return line_.ParseNumber(); }
  std::string ParseText() { return line_.ParseText(); }
  // PromptLine, then ParseText, whose text is thrown away.
  void WaitForEnter(std::string_view prompt, bool question_mark);
  // Waits whole clock ticks without reading keys; fails with code 5 outside 0 to 86400 seconds.
  void Pause(double seconds);

  // Throws CtrlBreak when Ctrl-C was pressed, as a screen item would.
  void CheckBreak();
  // Forgets the keys typed ahead.
  void DiscardTypeAhead() { keyboard_.DiscardTypeAhead(); }
  // Prints the one-row error report, without the fit rule.
  void PrintErrorReport(int code, int site);
  // Shows the cursor where it stands; the screen keeps what it shows.
  void EndRun();

 private:
  void BeforeItem();
  void Refresh();
  void Show(bool cursor_visible);
  // The screen with what its output did since the last frame.
  Frame TakeFrame(bool cursor_visible);
  std::u16string LettersOf(std::string_view text) const;

  Display& display_;
  Keyboard& keyboard_;
  Clock& clock_;
  Interrupts& interrupts_;
  Screen screen_;
  ScreenEffects effects_;
  InputLine line_;
  int64_t next_frame_ns_ = 0;
  int items_since_look_ = 0;  // screen items since the clock was last asked
  const TextScript* script_ = nullptr;
};

}  // namespace periodos
