// The last typed line and the two ways of reading values from it.
#pragma once

#include <string>

namespace periodos {

class InputLine {
 public:
  InputLine() = default;
  explicit InputLine(std::string text) : text_(std::move(text)) {}

  const std::string& text() const { return text_; }

  // The next number: decimal with an E or D exponent, or &H, &O, &Q, &B and & forms; 0 when
  // there is none. A comma after it is passed over.
  double ParseNumber();
  // The next text field: a quoted text, or everything up to the next comma.
  std::string ParseText();

 private:
  bool AtEnd() const { return position_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }
  void SkipBlanks();
  void SkipBlanksAndComma();
  double ParsePrefixed();
  double ParseDecimal();

  std::string text_;
  size_t position_ = 0;
};

}  // namespace periodos
