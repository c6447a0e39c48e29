// The key decoder on any bytes at any pace: a plain character outside a sequence is that
// character, at most an Esc and one key come of one byte, and a timeout always ends a sequence.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <vector>

#include "console/keys.h"

using periodos::Key;
using periodos::KeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  KeyDecoder decoder;
  std::vector<Key> keys;
  while (in.remaining_bytes() > 0) {
    uint8_t byte = in.ConsumeIntegral<uint8_t>();
    int64_t elapsed = in.ConsumeBool() ? periodos::kEscapeTimeoutNs * in.ConsumeIntegral<uint8_t>()
                                       : in.ConsumeIntegral<uint8_t>();
    bool plain =
        !decoder.Waiting() && elapsed < periodos::kEscapeTimeoutNs && byte >= 0x20 && byte < 0x7F;
    keys.clear();
    decoder.Feed(byte, elapsed, keys);
    if (keys.size() > 2) std::abort();
    if (plain && !(keys.size() == 1 && keys[0] == Key{Key::kChar, byte})) std::abort();
  }
  keys.clear();
  decoder.Idle(periodos::kEscapeTimeoutNs, keys);
  if (decoder.Waiting() || keys.size() > 1) std::abort();
  return 0;
}
