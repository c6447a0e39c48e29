#include "system/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "system/interrupts.h"
#include "system/signal_flags.h"

namespace periodos {

namespace {

// How long a wait for a stalled terminal goes before it looks at the signals again.
constexpr int kStallCheckMs = 100;

}  // namespace

void WriteAll(int fd, std::string_view bytes, Site site) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    // A terminal that stalls (and a descriptor that another program left non-blocking) is
    // waited for, unless the program is to end meanwhile.
    if (written < 0 && (errno == EINTR || errno == EAGAIN)) {
      if (errno == EAGAIN) {
        pollfd writable{fd, POLLOUT, 0};
        poll(&writable, 1, kStallCheckMs);
      }
      if (int signal_number = EndingSignalPending()) throw Terminated{signal_number};
      continue;
    }
    if (written < 0) Fail(kDeviceError, site, errno);
    if (written == 0) Fail(kDeviceError, site, EIO);
    done += static_cast<size_t>(written);
  }
}

}  // namespace periodos
