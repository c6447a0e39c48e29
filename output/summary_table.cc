#include "output/summary_table.h"

#include <cstdio>

namespace periodos {

namespace {

constexpr size_t kLongestPeriodShown = 14;

std::string PeriodOfOne(const BaseSummary& base) {
  if (base.first_period_length == 0) return "terminates";
  std::string digits = base.first_period;
  if (digits.size() > kLongestPeriodShown) digits = digits.substr(0, kLongestPeriodShown) + "...";
  return std::to_string(base.first_period_length) + ": " + digits;
}

// "6 x 2" for two cycles of six digits.
std::string Cycles(const BaseSummary& base) {
  std::string text;
  for (const auto& [length, count] : base.cycles) {
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " of " + std::to_string(length);
  }
  return text.empty() ? "-" : text;
}

std::string Lengths(const BaseSummary& base) {
  std::string text;
  for (const auto& [length, count] : base.period_lengths) {
    if (!text.empty()) text += ", ";
    text += std::to_string(length) + " (" + std::to_string(count) + ")";
  }
  return text.empty() ? "-" : text;
}

}  // namespace

std::string SummaryTable(int denominator, const std::vector<BaseSummary>& bases) {
  std::string b = std::to_string(denominator);
  std::string text = "B = " + b + ": the fractions n/" + b + ", n = 1 to " +
                     std::to_string(denominator - 1) + "\n\n";
  char line[512];
  std::snprintf(line, sizeof line, "%4s  %-21s  %9s  %11s  %5s  %-12s  %s\n", "base",
                ("period of 1/" + b).c_str(), "rotations", "terminating", "mixed", "cycles",
                "periods (fractions)");
  text += line;
  for (const BaseSummary& base : bases) {
    std::snprintf(line, sizeof line, "%4d  %-21s  %9d  %11d  %5d  %-12s  %s\n", base.base,
                  PeriodOfOne(base).c_str(), base.rotations, base.terminating,
                  base.with_digits_before, Cycles(base).c_str(), Lengths(base).c_str());
    text += line;
  }
  text += "\nrotations: the n/" + b + " (n > 1) whose digits are a rotation of the period of 1/" +
          b + ";\nmixed: periodic with digits before the period; cycles: how many cycles of " +
          "how many digits\nthe purely periodic fractions form.\n";
  return text;
}

}  // namespace periodos
