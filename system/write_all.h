// Writing to a descriptor that may stall: a terminal, a pipe, a file. Every write of the program
// goes through WriteOnce, so that none of them outlasts the program's end.
#pragma once

#include <sys/types.h>

#include <string_view>

#include "system/fatal.h"

namespace periodos {

// One write call, as write(2), that gives way to Ctrl-C and to the signals that end the
// program: one that comes while it waits cuts it short (EINTR or a short count), and once one
// has come it hands nothing to a descriptor that cannot take bytes at once, and fails with
// EINTR instead.
ssize_t WriteOnce(int fd, std::string_view bytes);

// Writes all of `bytes` to `fd`: a write that a signal cut short or that took only a part goes
// on with the rest, and a descriptor that another program left non-blocking is waited for. 0
// once everything is written, the errno of a write that failed, or EINTR when Ctrl-C or a
// signal that ends the program came and `fd` would not take the rest at once.
int WriteEverything(int fd, std::string_view bytes);

// WriteEverything, throwing Terminated or CtrlBreak when a signal that ends the program or
// Ctrl-C stopped it, and a device error at `site` when the system refused the bytes.
void WriteAll(int fd, std::string_view bytes, Site site);

}  // namespace periodos
