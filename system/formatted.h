// Texts filled in from a format, for the catalog's texts that hold numbers and names: the
// translation decides where they stand ("%2$s" takes the second one first).
#pragma once

#include <string>

namespace periodos {

// `format` with the values filled in as printf() fills them.
[[gnu::format(printf, 1, 2)]] std::string Formatted(const char* format, ...);

}  // namespace periodos
