// What the modes without screens work with: the files, the signals, and the status line on
// standard error; or, for those that print on standard output, the signals and that output.
#pragma once

#include "driver/status_line.h"
#include "system/files.h"
#include "system/interrupts.h"

namespace periodos {

struct ScreenlessDevices {
  Files& files;
  Interrupts& interrupts;
  StatusLine& status;
};

// What the modes that print on standard output work with: the signals, and that output, -1
// when it is closed.
struct OutputDevices {
  Interrupts& interrupts;
  int fd;
};

}  // namespace periodos
