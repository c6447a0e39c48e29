#include "system/fakes.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "system/signals.h"

namespace periodos {

int ExitCodeInChild(const std::function<int()>& body, const std::function<void(pid_t)>& meanwhile) {
  pid_t child = fork();
  if (child == 0) {
    InstallSignalHandlers();
    _exit(body());
  }
  if (meanwhile) meanwhile(child);
  int status = 0;
  for (int waited_ms = 0; waitpid(child, &status, WNOHANG) == 0; waited_ms += 10) {
    if (waited_ms > 10'000) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

Pty::Pty() {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
  terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
}

Pty::~Pty() {
  if (terminal >= 0) close(terminal);
  if (master >= 0) close(master);
}

void FakeClock::SleepUntil(int64_t ns) {
  if (ns <= now_) return;
  slept_ns_ += ns - now_;
  now_ = ns;
}

int FakeDisk::Open(const std::string& name, int* handle) {
  if (auto it = open_errors.find(name); it != open_errors.end()) return it->second;
  *handle = next_handle_++;
  handles_[*handle] = {name, 0};
  most_open = std::max(most_open, static_cast<int>(handles_.size()));
  ++open_count;
  return 0;
}

int FakeDisk::OpenReadWrite(const std::string& name, int* handle) {
  int error = Open(name, handle);
  if (!error) files[name];  // a missing file is created empty
  return error;
}

int FakeDisk::Length(int handle, int64_t* length) {
  *length = static_cast<int64_t>(files[handles_.at(handle).name].size());
  return 0;
}

int FakeDisk::OpenOutput(const std::string& name, int* handle) {
  int error = Open(name, handle);
  if (!error) files[name].clear();
  return error;
}

int FakeDisk::Write(int handle, std::string_view bytes, size_t* written) {
  *written = 0;
  if (fail_after_writes >= 0 && writes >= fail_after_writes) return write_error;
  if (interrupt_every > 0 && ++calls_ % interrupt_every == 0) return EINTR;
  if (most_taken > 0) bytes = bytes.substr(0, most_taken);
  ++writes;
  write_sizes.push_back(bytes.size());
  Handle& open = handles_.at(handle);
  std::string& file = files[open.name];
  file.replace(open.position, bytes.size(), bytes);
  open.position += bytes.size();
  *written = bytes.size();
  return 0;
}

int FakeDisk::CutHere(int handle) {
  const Handle& open = handles_.at(handle);
  files[open.name].resize(open.position);
  return 0;
}

int FakeDisk::Close(int handle) {
  handles_.erase(handle);
  return 0;
}

}  // namespace periodos
