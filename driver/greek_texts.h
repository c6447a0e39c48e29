// The screens in Greek script (--greek): every text of the system beside its Greek form, written
// by hand, letter for letter, so that each Latin letter becomes exactly one Greek letter.
#pragma once

#include <span>
#include <string>
#include <unordered_map>

#include "console/text_script.h"

namespace periodos {

struct GreekText {
  const char* latin;  // as the screens print it, without the spaces around it
  const char* greek;  // UTF-8, as many characters as `latin`
};

// The whole table.
std::span<const GreekText> GreekTexts();

// The letters of the table's Greek forms, for the texts that the table holds.
class GreekScript : public TextScript {
 public:
  GreekScript();
  std::u16string LettersOf(std::string_view text) const override;

 private:
  std::unordered_map<std::string, std::u16string> letters_;
};

}  // namespace periodos
