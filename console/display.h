// Where the screen is shown: a real terminal, a plain transcript, or a test's fake.
#pragma once

#include <string>
#include <vector>

#include "console/screen.h"

namespace periodos {

// One picture for the display: the screen, the cursor, and what happened since the last one.
struct Frame {
  const Screen& screen;
  bool cursor_visible = false;
  int bells = 0;                           // bells to ring now
  std::vector<std::string> departed_rows;  // rows that left the screen since the last frame
};

class Display {
 public:
  virtual ~Display() = default;
  // True when the display wants the rows that leave the screen.
  virtual bool KeepsDepartedRows() const { return false; }
  // Shows the frame.
  virtual void Show(const Frame& frame) = 0;
  // The last frame of the run: the screen stays, the cursor is shown where it stands.
  virtual void Finish(const Frame& frame) = 0;
  // The terminal is handed to the shell while the program is suspended, and taken back.
  virtual void Suspend() {}
  virtual void Resume() {}
  // The terminal changed its size: the next frame redraws everything.
  virtual void Resized() {}
};

}  // namespace periodos
