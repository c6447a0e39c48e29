// A fraction as the user names it.
#pragma once

namespace periodos {

// A fraction as written, which need not be in lowest terms.
struct Fraction {
  int numerator = 0;
  int denominator = 0;
  bool operator==(const Fraction&) const = default;
};

}  // namespace periodos
