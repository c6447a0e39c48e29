/*
 * Turns the program's output calls into changes of one screen and decides when the display gets to
 * see them. Printed items pass through Refresh, which holds frames back while the program is busy;
 * prompts, pauses and the end of the run hand over a frame at once. Bells and departed rows gather
 * in effects_ until TakeFrame passes them on. A prompt leaves its finished line in line_, from
 * which the parse calls then take their fields.
 */
#include "console/console.h"

#include "console/line_editor.h"
#include "system/fatal.h"
#include "system/format.h"

namespace periodos {

namespace {

// While the program computes, the display is redrawn at most this often.
constexpr int64_t kFrameIntervalNs = 33'000'000;
constexpr double kLongestPauseSeconds = 86400;
constexpr int kItemsPerLook = 8;

}  // namespace

Console::Console(const ConsoleDevices& devices)
    : display_(devices.display),
      keyboard_(devices.keyboard),
      clock_(devices.clock),
      interrupts_(devices.interrupts) {
  effects_.keep_departed_rows = display_.KeepsDepartedRows();
}

void Console::ClearScreen() {
  screen_.ClearScreen(&effects_);
  Refresh();
}

void Console::MoveCursor(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    Fail(kBadArgument, kSiteMoveCursor);
  }
  screen_.MoveCursor(row, column);
}

void Console::BeforeItem() {
  CheckInterrupts(interrupts_);
}

void Console::PrintText(std::string_view text) {
  BeforeItem();
  screen_.PrintText(text, &effects_, LettersOf(text));
  Refresh();
}

void Console::PrintNumber(long long value) {
  BeforeItem();
  screen_.PrintText(NumberItem(value), &effects_);
  Refresh();
}

void Console::EndLine() {
  screen_.EndLine(&effects_);
  Refresh();
}

void Console::TabToColumn(int n) {
  screen_.TabToColumn(n, &effects_);
}

std::string Console::RepeatChar(int count, const std::string& text) {
  if (count < 0 || text.empty()) Fail(kBadArgument, kSiteRepeatChar);
  return std::string(static_cast<size_t>(count), text[0]);
}

void Console::Beep() {
  // Only counted here; the bell rings with the next frame.
  ++effects_.bells;
}

void Console::PromptLine(std::string_view prompt, bool question_mark) {
  screen_.Write(prompt, &effects_, LettersOf(prompt));
  if (question_mark) screen_.Write("? ", &effects_, LettersOf("? "));
  LineEditor editor;
  do {
    // A frame before each key, so that the last edit is visible while the next key is awaited.
    Show(true);
  } while (!editor.Feed(keyboard_.Next(), screen_, &effects_));
  line_ = InputLine(editor.line());
  screen_.EndLine(&effects_);
  Show(false);
}

void Console::WaitForEnter(std::string_view prompt, bool question_mark) {
  PromptLine(prompt, question_mark);
  ParseText();
}

void Console::Pause(double seconds) {
  // Negating the whole range makes NaN fail too, as it compares false with both bounds.
  if (!(seconds >= 0 && seconds <= kLongestPauseSeconds)) Fail(kBadArgument, kSitePause);
  // Brings out what Refresh held back, since nothing is drawn during the wait.
  Show(false);
  WaitTicks(clock_, static_cast<int64_t>(RoundHalfEven(seconds * kTicksPerSecond)));
}

void Console::CheckBreak() {
  if (interrupts_.BreakRequested()) throw CtrlBreak{};
}

void Console::PrintErrorReport(int code, int site) {
  screen_.EndLine(&effects_);
  screen_.Write("Error", &effects_);
  screen_.Write(NumberItem(code), &effects_);
  screen_.Write(" at pgm-ctr:", &effects_);
  screen_.Write(NumberItem(site), &effects_);
}

void Console::EndRun() {
  display_.Finish(TakeFrame(true));
}

std::u16string Console::LettersOf(std::string_view text) const {
  return script_ ? script_->LettersOf(text) : std::u16string();
}

void Console::Refresh() {
  // A look at the clock costs about as much as the item itself; a few items go by between two
  // looks, far within the time between two frames.
  if (++items_since_look_ < kItemsPerLook) return;
  items_since_look_ = 0;
  if (clock_.Now() >= next_frame_ns_) Show(false);
}

Frame Console::TakeFrame(bool cursor_visible) {
  // The frame refers to screen_ itself, so a display that wants to keep the picture must copy it.
  // Bells and rows are reset below so that no later frame repeats them.
  Frame frame{screen_, cursor_visible, effects_.bells, std::move(effects_.departed_rows)};
  effects_.bells = 0;
  effects_.departed_rows.clear();
  return frame;
}

void Console::Show(bool cursor_visible) {
  display_.Show(TakeFrame(cursor_visible));
  // Counted from the end of the drawing, so a slow display still leaves time to compute between
  // frames.
  next_frame_ns_ = clock_.Now() + kFrameIntervalNs;
}

}  // namespace periodos
