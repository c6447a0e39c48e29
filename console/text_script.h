// The system's texts in another script. The cells keep the codes of the texts as written, so
// that every row keeps its length and every item its column; only the letters drawn differ.
#pragma once

#include <string>
#include <string_view>

namespace periodos {

class TextScript {
 public:
  virtual ~TextScript() = default;
  // The letters that draw `text`, one for each of its characters, 0 where a character stays as
  // written; empty when the text has no other form.
  virtual std::u16string LettersOf(std::string_view text) const = 0;
};

}  // namespace periodos
