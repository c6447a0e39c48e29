#include "console/display.h"

#include <unistd.h>

#include <cerrno>

#include "console/fatal.h"

namespace periodos {

void SendToDisplay(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) Fail(kDeviceError, kSiteDisplay);
    done += static_cast<size_t>(written);
  }
}

}  // namespace periodos
