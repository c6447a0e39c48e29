// The key decoder on any bytes at any pace: a plain character outside a sequence is that
// character, at most an Esc and one key come of one byte, and a timeout always ends a sequence.
// Beside it, a sequence that never ends, made of the input's bytes, keeps no memory.
#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/allocator_interface.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "console/keys.h"

using periodos::Key;
using periodos::KeyDecoder;

namespace {

// How many parameter bytes the run-away sequence gets, whatever the input's size, and how much
// memory the decoder may hold for them: a few times its bound, far below what they would fill.
constexpr size_t kRunAwayBytes = 1 << 13;
constexpr size_t kHeldAtMost = 16 * periodos::kMaxSequenceLength;

void CheckAnyPace(const uint8_t* data, size_t size) {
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
}

// Esc [ and then only parameter bytes (0x30 to 0x3F), the input's bytes over and over: no key
// comes, the sequence still waits, and what the decoder holds stays within its bound.
void CheckRunAwaySequence(const uint8_t* data, size_t size) {
  if (size == 0) return;
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.Feed(27, 0, keys);
  decoder.Feed('[', 0, keys);
  size_t before = __sanitizer_get_current_allocated_bytes();
  for (size_t i = 0; i < std::max(kRunAwayBytes, size); ++i) {
    decoder.Feed(0x30 | (data[i % size] & 0x0F), 0, keys);
  }
  if (!keys.empty() || !decoder.Waiting()) std::abort();
  if (__sanitizer_get_current_allocated_bytes() > before + kHeldAtMost) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckAnyPace(data, size);
  CheckRunAwaySequence(data, size);
  return 0;
}
