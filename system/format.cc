/*
 * Turns integers into fixed text forms and rounds doubles, with the integer forms all building on
 * one helper for the unsigned digits.
 */
#include "system/format.h"

#include <cmath>

namespace periodos {

namespace {

std::string Magnitude(long long value) {
  // Negating in unsigned arithmetic gives the right magnitude even for the smallest long long,
  // where -value would overflow.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  return std::to_string(magnitude);
}

}  // namespace

std::string NumberText(long long value) {
  return (value < 0 ? "-" : " ") + Magnitude(value);
}

std::string NumberItem(long long value) {
  return NumberText(value) + " ";
}

std::string FormatField4(long long value) {
  std::string digits = (value < 0 ? "-" : "") + Magnitude(value);
  if (digits.size() > 4) return "%" + digits + " ";
  return std::string(4 - digits.size(), ' ') + digits;
}

double RoundHalfEven(double value) {
  double below = std::floor(value);
  double fraction = value - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  // Exact halves only: 2.5 stays at 2, while 3.5 goes from 3 to 4.
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace periodos
