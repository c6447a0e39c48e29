#include "console/input_line.h"

#include <algorithm>
#include <clocale>
#include <cmath>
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

// The upper case of an ASCII letter. Not toupper(), which an 8-bit locale lets change other
// bytes too: the entry reads the same under every locale.
char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

int DigitValue(char c) {
  if (IsDigit(c)) return c - '0';
  char upper = AsciiUpper(c);
  if (upper >= 'A' && upper <= 'F') return upper - 'A' + 10;
  return 99;
}

int PrefixBase(char letter) {
  switch (AsciiUpper(letter)) {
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

// The number as written: at most 18 digits, so the mantissa fits a 64-bit integer, and the
// power of ten kept apart.
struct ExactDecimal {
  int64_t mantissa = 0;
  int exponent = 0;

  void AddDigit(char digit, std::string* text) {
    *text += digit;
    if (mantissa <= (INT64_MAX - 9) / 10) mantissa = mantissa * 10 + (digit - '0');
  }
};

// Far beyond any exponent that leaves a number near a half.
constexpr int kExponentLimit = 10000;

int ClampedExponent(const std::string& text) {
  int value = 0;
  size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
  for (; i < text.size(); ++i) value = std::min(kExponentLimit, value * 10 + (text[i] - '0'));
  return text[0] == '-' ? -value : value;
}

__int128 PowerOfTen(int exponent) {
  __int128 power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// -1, 0 or 1 as the magnitude of `exact` is below, at or above `twice_half` / 2.
int CompareWithHalf(const ExactDecimal& exact, int64_t twice_half) {
  constexpr int kLargestPower = 36;  // 10^36 * 2^53 still fits 128 bits
  __int128 twice = static_cast<__int128>(exact.mantissa) * 2;
  __int128 other = twice_half;
  if (exact.exponent >= 0) {
    if (exact.exponent > kLargestPower) return 1;
    twice *= PowerOfTen(exact.exponent);
  } else {
    if (-exact.exponent > kLargestPower) return -1;
    other *= PowerOfTen(-exact.exponent);
  }
  return twice < other ? -1 : (twice > other ? 1 : 0);
}

// The nearest double of a number can be a half (2.5) where the number is not
// (2.50000000000000001), and rounding it would then go the wrong way: such a double moves by
// one step towards the number, which keeps every rounding to a whole number exact.
double KeepSideOfHalf(double value, const ExactDecimal& exact) {
  double magnitude = std::fabs(value);
  if (magnitude >= 0x1p52 || magnitude - std::floor(magnitude) != 0.5) return value;
  int side = CompareWithHalf(exact, static_cast<int64_t>(magnitude * 2));
  if (side == 0) return value;
  double away = std::copysign(INFINITY, value);
  return std::nextafter(value, side > 0 ? away : 0.0);
}

// The value of a number written with a decimal point, as strtod() reads it in the C locale:
// the program's own locale may write numbers with a decimal comma, and "2.5" is still 2.5.
double ValueOf(const std::string& number) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(number.c_str(), nullptr, c_locale);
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
  ExactDecimal exact;
  if (Peek() == '+' || Peek() == '-') number += text_[position_++];
  int digits = 0;
  for (; IsDigit(Peek()); ++position_, ++digits) exact.AddDigit(Peek(), &number);
  if (Peek() == '.') {
    number += text_[position_++];
    for (; IsDigit(Peek()); ++position_, ++digits) {
      exact.AddDigit(Peek(), &number);
      --exact.exponent;
    }
  }
  if (digits == 0) return 0;
  char letter = AsciiUpper(Peek());
  if (letter == 'E' || letter == 'D') {
    ++position_;
    std::string exponent;
    if (Peek() == '+' || Peek() == '-') exponent += text_[position_++];
    for (; IsDigit(Peek()); ++position_) exponent += Peek();
    if (IsDigit(exponent.empty() ? 'x' : exponent.back())) {
      number += "e" + exponent;
      exact.exponent += ClampedExponent(exponent);
    }
  }
  if (digits > kMaxDecimalDigits) return 0;
  return KeepSideOfHalf(ValueOf(number), exact);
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
