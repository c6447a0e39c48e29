// The line editor of a prompt, fed one key at a time and echoing on the screen.
#pragma once

#include <string>

#include "console/keys.h"
#include "console/screen.h"

namespace periodos {

inline constexpr size_t kMaxLineLength = 255;

class LineEditor {
 public:
  // Applies one key and echoes it on `screen`; returns true when the key was Enter, which ends
  // the line.
  bool Feed(const Key& key, Screen& screen, ScreenEffects* effects = nullptr);
  const std::string& line() const { return line_; }

 private:
  void EraseLast(Screen& screen, ScreenEffects* effects);

  std::string line_;
};

}  // namespace periodos
