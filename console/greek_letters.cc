#include "console/greek_letters.h"

namespace periodos {

namespace {

// The Latin letters of alpha (U+0391) to omega (U+03A9), in capitals; U+03A2 is unassigned.
constexpr char kLegend[] = "ABGDEZHUIKLMNJOPR?STYFXCV";

// The letters with tonos or dialytika, each with its letter without them.
struct Accented {
  uint32_t codepoint;
  uint32_t plain;
};
constexpr Accented kAccented[] = {
    {0x0386, 0x0391}, {0x0388, 0x0395}, {0x0389, 0x0397}, {0x038A, 0x0399}, {0x038C, 0x039F},
    {0x038E, 0x03A5}, {0x038F, 0x03A9}, {0x0390, 0x03B9}, {0x03AA, 0x0399}, {0x03AB, 0x03A5},
    {0x03AC, 0x03B1}, {0x03AD, 0x03B5}, {0x03AE, 0x03B7}, {0x03AF, 0x03B9}, {0x03B0, 0x03C5},
    {0x03CA, 0x03B9}, {0x03CB, 0x03C5}, {0x03CC, 0x03BF}, {0x03CD, 0x03C5}, {0x03CE, 0x03C9},
};

constexpr uint32_t kAlpha = 0x0391, kOmega = 0x03A9;
constexpr uint32_t kSmallAlpha = 0x03B1, kSmallOmega = 0x03C9;
constexpr uint32_t kFinalSigma = 0x03C2;
constexpr uint32_t kSmallSigma = 0x03C3;

}  // namespace

int LatinForGreek(uint32_t codepoint) {
  for (const Accented& accented : kAccented) {
    if (accented.codepoint == codepoint) codepoint = accented.plain;
  }
  if (codepoint == kFinalSigma) codepoint = kSmallSigma;
  if (codepoint >= kAlpha && codepoint <= kOmega && codepoint != 0x03A2) {
    return kLegend[codepoint - kAlpha];
  }
  if (codepoint >= kSmallAlpha && codepoint <= kSmallOmega) {
    return kLegend[codepoint - kSmallAlpha] - 'A' + 'a';
  }
  return -1;
}

}  // namespace periodos
