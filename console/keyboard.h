// Keys from the terminal or a pipe, with the type-ahead kept until the next read.
#pragma once

#include <cstdint>
#include <deque>

#include "console/clock.h"
#include "console/keys.h"

namespace periodos {

inline constexpr int64_t kForever = INT64_MAX;

class ByteSource {
 public:
  static constexpr int kTimedOut = -1;
  static constexpr int kEnded = -2;
  virtual ~ByteSource() = default;
  // The next input byte, kTimedOut once the clock passes `deadline_ns`, or kEnded at the end of
  // the input.
  virtual int Read(int64_t deadline_ns) = 0;
  // Throws away every byte typed ahead.
  virtual void Discard() = 0;
};

class Keyboard {
 public:
  Keyboard(ByteSource& bytes, Clock& clock) : bytes_(bytes), clock_(clock) {}
  // Waits for the next key; throws RunEnded when the input has ended.
  Key Next();
  // Forgets the keys typed ahead and not yet read.
  void DiscardTypeAhead();

 private:
  ByteSource& bytes_;
  Clock& clock_;
  KeyDecoder decoder_;
  std::deque<Key> ready_;
  int64_t last_byte_ns_ = 0;
};

}  // namespace periodos
