// The texts of the title screen that are ours to choose.
#pragma once

#include <string_view>

namespace periodos {

// Centred on the title screen; the layout is made for 29 characters.
inline constexpr char kCreditLine[] = "periodos - periodikoI ariumoI";
// Shown after "email:  " from column 26: the maintainers' address, which the build sets for the
// package's Maintainer field too.
inline constexpr char kContactAddress[] = PERIODOS_CONTACT_ADDRESS;

// Whether `text` is printable ASCII that ends on its row when it starts in column 34.
constexpr bool FitsTheContactRow(std::string_view text) {
  for (char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return text.size() <= 47;
}
static_assert(FitsTheContactRow(kContactAddress),
              "PERIODOS_CONTACT_ADDRESS must be printable ASCII of at most 47 characters");

}  // namespace periodos
