// The worksheet page: one self-contained HTML5 file with every sheet, then every sheet's key.
#pragma once

#include <string>
#include <vector>

#include "engine/exercises.h"

namespace periodos {

// "worksheet-X7Q2.html".
std::string WorksheetPageName(const std::string& code);

// The codes of the K sheets of `code`: the code itself for one sheet, else the code and a number
// of two digits ("X7Q201" to "X7Q225"), each a code that makes its sheet again alone.
std::vector<std::string> VariantCodes(const std::string& code, int variants);

// The page of `code`'s `sheets`, all made for `request`; with `answer_bank`, each sheet ends
// with its answers in a shuffled order.
std::string WorksheetPage(const std::string& code, const std::vector<Sheet>& sheets,
                          const SheetRequest& request, bool answer_bank);

}  // namespace periodos
