#include "console/line_editor.h"

namespace periodos {

namespace {

constexpr uint8_t kCursorLeft = 29;

}  // namespace

bool LineEditor::Feed(const Key& key, Screen& screen) {
  switch (key.kind) {
    case Key::kEnter:
      return true;
    case Key::kBackspace:
    case Key::kLeft:
      EraseLast(screen);
      return false;
    case Key::kEscape:
      while (!line_.empty()) EraseLast(screen);
      return false;
    case Key::kChar:
      if (line_.size() < kMaxLineLength) {
        line_ += static_cast<char>(key.code);
        screen.Put(key.code);
      }
      return false;
  }
  return false;
}

void LineEditor::EraseLast(Screen& screen) {
  if (line_.empty()) return;
  line_.pop_back();
  screen.Put(kCursorLeft);
  screen.Put(' ');
  screen.Put(kCursorLeft);
}

}  // namespace periodos
