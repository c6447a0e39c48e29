// Where the screen is shown: a real terminal, a plain transcript, or a test's fake.
#pragma once

#include "console/screen.h"

namespace periodos {

class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen as it stands, with the bells it asked for; the cursor only when
  // `cursor_visible`.
  virtual void Show(Screen& screen, bool cursor_visible) = 0;
  // The last frame of the run: the screen stays, the cursor is shown where it stands.
  virtual void Finish(Screen& screen) = 0;
  // The terminal is handed to the shell while the program is suspended, and taken back.
  virtual void Suspend() {}
  virtual void Resume() {}
  // The terminal changed its size: the next frame redraws everything.
  virtual void Resized() {}
};

// Things that happen beside the program's sequence: Ctrl-C, suspension, resizing, termination.
class Interrupts {
 public:
  virtual ~Interrupts() = default;
  // True once Ctrl-C has been pressed.
  virtual bool BreakRequested() = 0;
  // Deals with a suspension or resize that came meanwhile; throws RunEnded on termination.
  virtual void Service() = 0;
};

}  // namespace periodos
