#include "console/keyboard.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

#include "system/fatal.h"
#include "system/signals.h"

namespace periodos {

FdByteSource::FdByteSource(int fd, Clock& clock, Interrupts& interrupts)
    : fd_(fd), isatty_(isatty(fd)), clock_(clock), interrupts_(interrupts) {}

int FdByteSource::Read(int64_t deadline_ns) {
  while (position_ == length_) {
    if (ended_) return kEnded;
    // A descriptor open for writing only would never be readable, and its wait never end.
    if ((fcntl(fd_, F_GETFL) & O_ACCMODE) == O_WRONLY) Fail(kDeviceError, kSiteKeyboard, EBADF);
    int64_t timeout =
        deadline_ns == kForever ? -1 : std::max<int64_t>(0, deadline_ns - clock_.Now());
    WaitResult waited = WaitReadable(fd_, timeout);
    if (waited == WaitResult::kInterrupted) {
      interrupts_.Service();
      continue;
    }
    if (waited == WaitResult::kTimedOut) return kTimedOut;
    ssize_t count = read(fd_, buffer_, sizeof buffer_);
    int error = count < 0 ? errno : 0;
    if (error == EINTR || error == EAGAIN) continue;
    // A terminal ends its input only when it hangs up, and its SIGHUP may not have come yet.
    if (isatty_ && (count == 0 || error == EIO)) throw Terminated{SIGHUP};
    // Input that cannot be read at all (a directory, a descriptor open for writing only) has
    // not ended: the run says why.
    if (error) Fail(kDeviceError, kSiteKeyboard, error);
    if (count == 0) {
      ended_ = true;
      continue;
    }
    position_ = 0;
    length_ = static_cast<size_t>(count);
  }
  return buffer_[position_++];
}

void FdByteSource::Discard() {
  position_ = length_ = 0;
  if (isatty_) tcflush(fd_, TCIFLUSH);
}

Key Keyboard::Next() {
  std::vector<Key> keys;
  while (ready_.empty()) {
    int64_t deadline = decoder_.Waiting() ? last_byte_ns_ + kEscapeTimeoutNs : kForever;
    int byte = bytes_.Read(deadline);
    int64_t now = clock_.Now();
    if (byte == ByteSource::kEnded && !decoder_.Waiting()) throw InputEnded{};
    keys.clear();
    if (byte >= 0) {
      decoder_.Feed(static_cast<uint8_t>(byte), now - last_byte_ns_, keys);
      last_byte_ns_ = now;
    } else {
      // Nothing more will come, so a lone Esc at the end of the input is complete: the
      // decoder hears it as the timeout that would have completed it.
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
