// The screen drawn in a real terminal, at its top left, light grey on black.
#pragma once

#include "console/display.h"
#include "console/frame_renderer.h"

namespace periodos {

// The size of the terminal at `fd`, or 80x25 when it cannot tell.
TerminalSize QueryTerminalSize(int fd);

// Draws each frame with one write to `fd`.
class Terminal : public Display {
 public:
  explicit Terminal(int fd);
  void Show(const Frame& frame) override;
  void Finish(const Frame& frame) override;
  void Suspend() override;
  void Resume() override;
  void Resized() override;

 private:
  int fd_;
  FrameRenderer renderer_;
  const Screen* last_screen_ = nullptr;  // the screen that a resume or a resize redraws
  bool cursor_visible_ = false;
};

}  // namespace periodos
