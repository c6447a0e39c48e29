// The random numbers of a worksheet: a stream that its code and its options define completely,
// the same on every machine and in every version, unlike the standard library's distributions.
#pragma once

#include <cstdint>
#include <string_view>

namespace periodos {

// FNV-1a, 64 bits, of `bytes` continuing from `hash`: the seed of a stream from its words.
uint64_t HashBytes(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325u);

// xorshift64* from a state that SplitMix64 makes of the seed, so that close seeds give unrelated
// streams and no seed gives the state 0, which xorshift never leaves.
class SheetRandom {
 public:
  explicit SheetRandom(uint64_t seed);
  // The next 64 bits of the stream.
  uint64_t Next();
  // A number from 0 to `count` - 1, each as likely as any other: the draws that would favour
  // the small numbers are thrown away and drawn again. `count` is at least 1.
  uint64_t Below(uint64_t count);

 private:
  uint64_t state_;
};

}  // namespace periodos
