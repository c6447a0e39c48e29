/*
 * Leads from words to a seed, from the seed to a state and from there to draws, in unsigned 64-bit
 * arithmetic that wraps around by definition.
 */
#include "engine/sheet_random.h"

namespace periodos {

uint64_t HashBytes(std::string_view bytes, uint64_t hash) {
  // Unsigned, so that bytes above 127 do not spread sign bits over the hash.
  for (unsigned char byte : bytes) {
    hash ^= byte;
    hash *= 0x100000001b3u;
  }
  return hash;
}

SheetRandom::SheetRandom(uint64_t seed) {
  uint64_t z = seed + 0x9e3779b97f4a7c15u;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
  z ^= z >> 31;
  state_ = z ? z : 0x9e3779b97f4a7c15u;
}

uint64_t SheetRandom::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545f4914f6cdd1du;
}

uint64_t SheetRandom::Below(uint64_t count) {
  // The largest multiple of `count` that 64 bits hold, as 2^64 - (2^64 mod count).
  uint64_t rest = (0 - count) % count;
  for (;;) {
    uint64_t draw = Next();
    // For count 7 the rest is 2: draws 0 and 1 are repeated.
    if (draw >= rest) return draw % count;
  }
}

}  // namespace periodos
