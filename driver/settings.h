// The texts of the title screen that are ours to choose.
#pragma once

namespace periodos {

// Centred on the title screen; the layout is made for 29 characters.
inline constexpr char kCreditLine[] = "periodos - periodikoI ariumoI";
// Shown after "email:  " from column 26; at most 47 characters keep it on its row.
inline constexpr char kContactAddress[] = "the periodos maintainers (README)";

}  // namespace periodos
