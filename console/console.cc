#include "console/console.h"

#include "console/format.h"
#include "console/line_editor.h"
#include "console/run_end.h"

namespace periodos {

namespace {

// While the program computes, the display is redrawn at most this often.
constexpr int64_t kFrameIntervalNs = 33'000'000;
constexpr double kLongestPauseSeconds = 86400;

}  // namespace

Console::Console(const ConsoleDevices& devices)
    : display_(devices.display),
      keyboard_(devices.keyboard),
      clock_(devices.clock),
      interrupts_(devices.interrupts),
      files_(devices.disk) {}

void Console::ClearScreen() {
  screen_.ClearScreen();
  Refresh();
}

void Console::MoveCursor(int row, int column) {
  if (row < 1 || row > kRows || column < 1 || column > kColumns) {
    Fail(kBadArgument, kSiteMoveCursor);
  }
  screen_.MoveCursor(row, column);
}

void Console::BeforeItem() {
  interrupts_.Service();
  CheckBreak();
}

void Console::PrintText(std::string_view text) {
  BeforeItem();
  screen_.PrintText(text);
  Refresh();
}

void Console::PrintNumber(long long value) {
  BeforeItem();
  screen_.PrintText(NumberItem(value));
  Refresh();
}

void Console::EndLine() {
  screen_.EndLine();
  Refresh();
}

void Console::TabToColumn(int n) {
  screen_.TabToColumn(n);
}

std::string Console::RepeatChar(int count, const std::string& text) {
  if (count < 0 || text.empty()) Fail(kBadArgument, kSiteRepeatChar);
  return periodos::RepeatChar(count, text);
}

void Console::Beep() {
  screen_.AddBell();
}

void Console::PromptLine(std::string_view prompt, bool question_mark) {
  screen_.Write(prompt);
  if (question_mark) screen_.Write("? ");
  LineEditor editor;
  do {
    Show(true);
  } while (!editor.Feed(keyboard_.Next(), screen_));
  line_ = InputLine(editor.line());
  screen_.EndLine();
  Show(false);
}

void Console::WaitForEnter(std::string_view prompt, bool question_mark) {
  PromptLine(prompt, question_mark);
  ParseText();
}

void Console::Pause(double seconds) {
  if (!(seconds >= 0 && seconds <= kLongestPauseSeconds)) Fail(kBadArgument, kSitePause);
  Show(false);
  WaitTicks(clock_, static_cast<int64_t>(RoundHalfEven(seconds * kTicksPerSecond)));
}

void Console::CheckBreak() {
  if (interrupts_.BreakRequested()) throw RunEnded{RunEnded::kBreak};
}

void Console::PrintErrorReport(int code, int site) {
  screen_.EndLine();
  screen_.Write("Error");
  screen_.Write(NumberItem(code));
  screen_.Write(" at pgm-ctr:");
  screen_.Write(NumberItem(site));
}

void Console::EndRun() {
  files_.CloseAllQuietly();
  display_.Finish(screen_);
}

void Console::Refresh() {
  if (clock_.Now() >= next_frame_ns_) Show(false);
}

void Console::Show(bool cursor_visible) {
  display_.Show(screen_, cursor_visible);
  next_frame_ns_ = clock_.Now() + kFrameIntervalNs;
}

}  // namespace periodos
