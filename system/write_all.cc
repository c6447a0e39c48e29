#include "system/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "system/interrupts.h"
#include "system/signal_flags.h"

namespace periodos {

namespace {

// How long a wait for a non-blocking descriptor goes before it looks at the signals again.
constexpr int kStallCheckMs = 100;

// True once the program is to end: what it still writes must not wait.
bool EndComing() {
  return EndingSignalPending() || BreakPending();
}

// True when a write to `fd` would hand over bytes, or its error, without waiting.
bool TakesBytesNow(int fd) {
  pollfd writable{fd, POLLOUT, 0};
  return fd < 0 || poll(&writable, 1, 0) > 0;
}

}  // namespace

ssize_t WriteOnce(int fd, std::string_view bytes) {
  // A write that began just before a signal that ends the program came, and so was not cut
  // short, gives way to the alarm that the signal sets going.
  if (EndComing() && !TakesBytesNow(fd)) {
    errno = EINTR;
    return -1;
  }
  return write(fd, bytes.data(), bytes.size());
}

int WriteEverything(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = WriteOnce(fd, bytes);
    if (written > 0) {
      bytes.remove_prefix(static_cast<size_t>(written));
      continue;
    }
    int error = written == 0 ? EIO : errno;
    if (error == EINTR && EndComing()) return EINTR;
    if (error == EINTR) continue;
    if (error != EAGAIN && error != EWOULDBLOCK) return error;
    pollfd writable{fd, POLLOUT, 0};
    poll(&writable, 1, kStallCheckMs);
    if (EndComing()) return EINTR;
  }
  return 0;
}

void WriteAll(int fd, std::string_view bytes, Site site) {
  int error = WriteEverything(fd, bytes);
  if (!error) return;
  if (int signal_number = EndingSignalPending()) throw Terminated{signal_number};
  if (error == EINTR && BreakPending()) throw CtrlBreak{};
  Fail(kDeviceError, site, error);
}

}  // namespace periodos
