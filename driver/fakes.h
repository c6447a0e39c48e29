// The devices of a mode without screens on fakes, so that its tests need no disk and keep what
// it says on standard error.
#pragma once

#include <memory>
#include <string>

#include "driver/screenless.h"
#include "engine/expansion.h"
#include "system/fakes.h"

namespace periodos {

struct FakeScreenless {
  ScreenlessDevices devices() { return {files, interrupts, status}; }
  // What the mode said on standard error.
  std::string Said() { return said.Text(); }

  OutputPipe said;  // standard error, made before the status line that writes to it
  FakeDisk disk;
  FakeInterrupts interrupts;
  FakeClock clock;
  Files files{disk, interrupts};
  StatusLine status{said.fd(), false, clock};
  std::unique_ptr<Expander> expander = std::make_unique<Expander>();
};

}  // namespace periodos
