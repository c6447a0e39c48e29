// Writing to a descriptor that may stall: a terminal, a pipe, a file.
#pragma once

#include <string_view>

#include "system/fatal.h"

namespace periodos {

// Writes all of `bytes` to `fd`, waiting while it cannot take them; fails with a device error
// at `site` when the system refuses them, and throws Terminated when a signal that ends the
// program comes while it waits.
void WriteAll(int fd, std::string_view bytes, Site site);

}  // namespace periodos
