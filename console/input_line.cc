#include "console/input_line.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace periodos {

namespace {

constexpr int kMaxDecimalDigits = 18;
constexpr uint32_t kMaxPrefixedValue = 65535;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
  return 99;
}

int PrefixBase(char letter) {
  switch (std::toupper(static_cast<unsigned char>(letter))) {
    case 'H':
      return 16;
    case 'O':
    case 'Q':
      return 8;
    case 'B':
      return 2;
    default:
      return 0;
  }
}

}  // namespace

void InputLine::SkipBlanks() {
  while (!AtEnd() && IsBlank(Peek())) ++position_;
}

void InputLine::SkipBlanksAndComma() {
  SkipBlanks();
  if (Peek() == ',') ++position_;
}

double InputLine::ParseNumber() {
  SkipBlanks();
  double value = Peek() == '&' ? ParsePrefixed() : ParseDecimal();
  SkipBlanksAndComma();
  return value;
}

double InputLine::ParsePrefixed() {
  ++position_;  // the "&"
  int base = PrefixBase(Peek());
  if (base) {
    ++position_;
  } else {
    base = 8;
  }
  uint32_t value = 0;
  bool any_digit = false;
  bool too_large = false;
  for (; !AtEnd() && DigitValue(Peek()) < base; ++position_) {
    any_digit = true;
    value = value * base + DigitValue(Peek());
    if (value > kMaxPrefixedValue) {
      too_large = true;
      value = 0;
    }
  }
  if (!any_digit || too_large) return 0;
  return static_cast<int16_t>(static_cast<uint16_t>(value));
}

double InputLine::ParseDecimal() {
  std::string number;
  if (Peek() == '+' || Peek() == '-') number += text_[position_++];
  int digits = 0;
  for (; IsDigit(Peek()); ++position_, ++digits) number += Peek();
  if (Peek() == '.') {
    number += text_[position_++];
    for (; IsDigit(Peek()); ++position_, ++digits) number += Peek();
  }
  if (digits == 0) return 0;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(Peek())));
  if (letter == 'E' || letter == 'D') {
    ++position_;
    std::string exponent;
    if (Peek() == '+' || Peek() == '-') exponent += text_[position_++];
    for (; IsDigit(Peek()); ++position_) exponent += Peek();
    if (IsDigit(exponent.empty() ? 'x' : exponent.back())) number += "e" + exponent;
  }
  if (digits > kMaxDecimalDigits) return 0;
  return std::strtod(number.c_str(), nullptr);
}

std::string InputLine::ParseText() {
  SkipBlanks();
  std::string text;
  if (Peek() == '"') {
    size_t close = text_.find('"', ++position_);
    if (close == std::string::npos) close = text_.size();
    text = text_.substr(position_, close - position_);
    position_ = close < text_.size() ? close + 1 : close;
    SkipBlanks();
  } else {
    size_t comma = text_.find(',', position_);
    if (comma == std::string::npos) comma = text_.size();
    text = text_.substr(position_, comma - position_);
    position_ = comma;
  }
  if (Peek() == ',') ++position_;
  return text;
}

}  // namespace periodos
