// What the modes without screens work with: the files, the signals, and the status line on
// standard error; or, for those that print on standard output, the signals and that output.
#pragma once

#include <functional>
#include <string>

#include "driver/ending.h"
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

// Runs `write`, a mode that writes pages whole in place of those of their names, as RunToEnding
// runs a mode, `page` naming the page at work: a failed operation is told on the status line
// with the page's name and ends with status 1, and a signal that stops the mode says that the
// page was not written.
Ending RunWritingPages(const std::function<Ending()>& write, const std::string& page,
                       StatusLine& status);

}  // namespace periodos
