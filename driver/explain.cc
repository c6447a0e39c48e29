/*
 * Prints the long division of a fraction in one base after another: each base gets two divisions,
 * whose text is built whole and written before the next base starts, while RunToEnding runs the
 * work with the words for a failed write.
 */
#include "driver/explain.h"

#include <cstring>
#include <memory>
#include <string>

#include "system/catalog.h"
#include "system/formatted.h"
#include "system/write_all.h"

namespace periodos {

Ending RunExplain(Fraction fraction, const std::vector<int>& bases, int fd) {
  auto explain = [&] {
    auto division = std::make_unique<LiteralDivision>();
    auto first = std::make_unique<LiteralDivision>();
    for (int base : bases) {
      // The whole part comes first; the digits come from what is left.
      DivideLiterally(*division, fraction.numerator % fraction.denominator, fraction.denominator,
                      base);
      // For 10/7 the call above divides 3 by 7; this one divides 1 by 7, whatever the numerator.
      DivideLiterally(*first, 1, fraction.denominator, base);
      std::string text =
          (base == bases.front() ? "" : "\n") + Explanation(fraction, base, *division, *first);
      WriteAll(fd, text, kSiteStandardOutput);
    }
    return Ending();
  };
  auto failed = [](const FatalError& error) {
    return OutputFailed(error, _("cannot write the explanation: %s"));
  };
  return RunToEnding(explain, failed);
}

}  // namespace periodos
