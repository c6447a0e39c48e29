// What the modes without screens work with: the files, the signals, and the status line on
// standard error.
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

}  // namespace periodos
