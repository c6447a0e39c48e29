/*
 * Keeps the typed line and its echo in step: a character is appended and put on the screen
 * together, and erasing takes one from both. A full line ignores further characters without
 * echoing them, and Enter leaves line and screen untouched.
 */
#include "console/line_editor.h"

namespace periodos {

namespace {

// The screen's control code that moves the cursor one cell left, across rows.
constexpr uint8_t kCursorLeft = 29;

}  // namespace

bool LineEditor::Feed(const Key& key, Screen& screen, ScreenEffects* effects) {
  switch (key.kind) {
    case Key::kEnter:
      return true;
    case Key::kBackspace:
    case Key::kLeft:
      EraseLast(screen, effects);
      return false;
    case Key::kEscape:
      while (!line_.empty()) EraseLast(screen, effects);
      return false;
    case Key::kChar:
      if (line_.size() < kMaxLineLength) {
        line_ += static_cast<char>(key.code);
        screen.Put(key.code, effects);
      }
      return false;
  }
  return false;
}

void LineEditor::EraseLast(Screen& screen, ScreenEffects* effects) {
  if (line_.empty()) return;
  line_.pop_back();
  // The blank moves the cursor right again, hence the second step left, which leaves it where the
  // next character belongs.
  screen.Put(kCursorLeft, effects);
  screen.Put(' ', effects);
  screen.Put(kCursorLeft, effects);
}

}  // namespace periodos
