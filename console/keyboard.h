// Keys from the terminal or a pipe, with the type-ahead kept until the next read.
#pragma once

#include <cstdint>
#include <deque>

#include "console/keys.h"
#include "system/clock.h"
#include "system/interrupts.h"

namespace periodos {

// Thrown when the piped keys run out before the run is done.
struct InputEnded {};

// The bytes that the keys arrive as.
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

// Input bytes from a file descriptor: the terminal, or the pipe of a scripted run. A signal that
// cuts a wait short is dealt with at once. The end of a terminal's input (or its input error)
// is its hang-up, and throws Terminated for SIGHUP; input that cannot be read fails at
// kSiteKeyboard with its reason.
class FdByteSource : public ByteSource {
 public:
  FdByteSource(int fd, Clock& clock, Interrupts& interrupts);
  int Read(int64_t deadline_ns) override;
  void Discard() override;

 private:
  int fd_;
  bool isatty_;
  Clock& clock_;
  Interrupts& interrupts_;
  unsigned char buffer_[4096];
  size_t position_ = 0;
  size_t length_ = 0;
  bool ended_ = false;
};

class Keyboard {
 public:
  Keyboard(ByteSource& bytes, Clock& clock) : bytes_(bytes), clock_(clock) {}
  // Waits for the next key; throws InputEnded when the input has ended.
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
