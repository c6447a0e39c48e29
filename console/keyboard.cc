#include "console/keyboard.h"

#include <vector>

#include "console/run_end.h"

namespace periodos {

Key Keyboard::Next() {
  std::vector<Key> keys;
  while (ready_.empty()) {
    int64_t deadline = decoder_.Waiting() ? last_byte_ns_ + kEscapeTimeoutNs : kForever;
    int byte = bytes_.Read(deadline);
    int64_t now = clock_.Now();
    if (byte == ByteSource::kEnded && !decoder_.Waiting()) throw RunEnded{RunEnded::kInputEnded};
    keys.clear();
    if (byte >= 0) {
      decoder_.Feed(static_cast<uint8_t>(byte), now - last_byte_ns_, keys);
      last_byte_ns_ = now;
    } else {
      decoder_.Idle(byte == ByteSource::kEnded ? kEscapeTimeoutNs : now - last_byte_ns_, keys);
    }
    ready_.insert(ready_.end(), keys.begin(), keys.end());
  }
  Key key = ready_.front();
  ready_.pop_front();
  return key;
}

void Keyboard::DiscardTypeAhead() {
  ready_.clear();
  bytes_.Discard();
}

}  // namespace periodos
