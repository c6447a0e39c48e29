#include "console/display.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/fatal.h"

namespace periodos {

void SendToDisplay(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    // A descriptor that another program left non-blocking: wait until the terminal reads on.
    if (written < 0 && errno == EAGAIN) {
      pollfd writable{fd, POLLOUT, 0};
      poll(&writable, 1, -1);
      continue;
    }
    if (written < 0) Fail(kDeviceError, kSiteDisplay, errno);
    if (written == 0) Fail(kDeviceError, kSiteDisplay, EIO);
    done += static_cast<size_t>(written);
  }
}

}  // namespace periodos
