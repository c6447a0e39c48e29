/*
 * Provides a clock and a disk that live in memory, and helpers that use real pipes,
 * pseudo-terminals and child processes. FakeDisk resolves a name through its links when it is
 * opened and keeps the file's own name in the handle, so handles opened under different names
 * share contents, locks and inode. Its public fields set up failures beforehand and record
 * afterwards what the code under test did.
 */
#include "system/fakes.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <termios.h>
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
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // process.
    _exit(body());
  }
  if (meanwhile) meanwhile(child);
  int status = 0;
  // waitpid returns 0 while the child runs, so this polls every 10 ms. A child past the limit is
  // killed and then waited for, which leaves no zombie.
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

OutputPipe::OutputPipe() {
  if (pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
}

OutputPipe::~OutputPipe() {
  for (int fd : fds_) {
    if (fd >= 0) close(fd);
  }
}

std::string OutputPipe::Text() {
  // Reading reaches the end only when no write end is open. The -1 keeps the destructor from
  // closing the descriptor again.
  if (fds_[1] >= 0) close(fds_[1]);
  fds_[1] = -1;
  std::string text;
  char buffer[4096];
  for (ssize_t length; (length = read(fds_[0], buffer, sizeof buffer)) > 0;) {
    text.append(buffer, length);
  }
  return text;
}

Pty::Pty() {
  master = posix_openpt(O_RDWR | O_NOCTTY);
  // On failure `terminal` stays -1, and the destructor still closes a master that was opened.
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
  terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
}

void Pty::MakeRaw() const {
  termios modes;
  tcgetattr(terminal, &modes);
  cfmakeraw(&modes);
  tcsetattr(terminal, TCSANOW, &modes);
}

Pty::~Pty() {
  if (terminal >= 0) close(terminal);
  if (master >= 0) close(master);
}

void FakeClock::SleepUntil(int64_t ns) {
  // A time already reached changes nothing, so the clock never goes back.
  if (ns <= now_) return;
  slept_ns_ += ns - now_;
  now_ = ns;
}

std::string FakeDisk::FileOf(std::string name) const {
  // Follows a chain of links to its end; the links must not form a circle.
  for (auto link = links.find(name); link != links.end(); link = links.find(name)) {
    name = link->second;
  }
  return name;
}

FileStatus FakeDisk::StatusOfFile(const std::string& file) {
  // A file gets the next number when its status is first asked for, and keeps it: emplace leaves
  // an existing entry alone.
  auto inode = inodes_.emplace(file, inodes_.size() + 1).first->second;
  bool pipe = pipes.count(file) != 0;
  bool folder = folders.count(file) != 0;
  return {.regular = !pipe && !folder,
          .folder = folder,
          .length = pipe || folder ? 0 : static_cast<int64_t>(files[file].size()),
          .device = 1,
          .inode = inode};
}

int FakeDisk::Open(const std::string& name, int* handle, bool create) {
  // Looked up by the name as given, before links are followed, so one name of a file can fail
  // while another opens.
  if (auto it = open_errors.find(name); it != open_errors.end()) return it->second;
  std::string file = FileOf(name);
  if (folders.count(file)) return EISDIR;
  if (!create && !files.count(file) && !pipes.count(file)) return ENOENT;
  opened.push_back(name);
  // Takes effect after this open has passed its checks, so the lock is found held only by a later
  // attempt to take it.
  if (auto later = held_once_opened.find(name); later != held_once_opened.end()) {
    held_elsewhere.insert(FileOf(later->second));
  }
  *handle = next_handle_++;
  handles_[*handle] = {file, 0};
  files[file];  // a missing file is created empty
  most_open = std::max(most_open, static_cast<int>(handles_.size()));
  std::set<std::string> open_files;
  // Two handles on one file count twice in most_open but once in most_files_open.
  for (const auto& [number, open] : handles_) open_files.insert(open.file);
  most_files_open = std::max(most_files_open, static_cast<int>(open_files.size()));
  ++open_count;
  return 0;
}

int FakeDisk::OpenReadWrite(const std::string& name, int* handle) {
  return Open(name, handle);
}

int FakeDisk::OpenOutput(const std::string& name, int* handle) {
  return Open(name, handle);
}

int FakeDisk::CreateNew(const std::string& name, int* handle) {
  // The name itself must be free: a link counts as taken even when its target does not exist.
  if (files.count(name) || links.count(name) || pipes.count(name) || folders.count(name)) {
    return EEXIST;
  }
  return Open(name, handle);
}

int FakeDisk::OpenToLook(const std::string& name, int* handle) {
  return Open(name, handle, false);
}

int FakeDisk::StatusOf(const std::string& name, FileStatus* status) {
  std::string file = FileOf(name);
  if (!files.count(file) && !pipes.count(file) && !folders.count(file)) return ENOENT;
  *status = StatusOfFile(file);
  return 0;
}

int FakeDisk::Status(int handle, FileStatus* status) {
  *status = StatusOfFile(handles_.at(handle).file);
  return 0;
}

int FakeDisk::Lock(int handle) {
  const std::string& file = handles_.at(handle).file;
  if (held_elsewhere.count(file)) return EWOULDBLOCK;
  // A handle's own shared lock does not stop it from taking the exclusive one; another handle's
  // does.
  for (auto [sharer, end] = sharers_.equal_range(file); sharer != end; ++sharer) {
    if (sharer->second != handle) return EWOULDBLOCK;
  }
  auto [holder, taken] = lock_holders_.emplace(file, handle);
  return taken || holder->second == handle ? 0 : EWOULDBLOCK;
}

int FakeDisk::LockShared(int handle) {
  const std::string& file = handles_.at(handle).file;
  auto holder = lock_holders_.find(file);
  if (held_elsewhere.count(file) || (holder != lock_holders_.end() && holder->second != handle)) {
    return EWOULDBLOCK;
  }
  sharers_.emplace(file, handle);
  return 0;
}

int FakeDisk::Write(int handle, std::string_view bytes, size_t* written) {
  *written = 0;
  // `writes` counts only calls that stored something, so interrupted calls do not bring the
  // failure nearer.
  if (fail_after_writes >= 0 && writes >= fail_after_writes) return write_error;
  if (interrupt_every > 0 && ++calls_ % interrupt_every == 0) return EINTR;
  if (most_taken > 0) bytes = bytes.substr(0, most_taken);
  ++writes;
  write_sizes.push_back(bytes.size());
  Handle& open = handles_.at(handle);
  std::string& file = files[open.file];
  // A pipe appends; a file is overwritten from the handle's position. Writing "XY" at position 2
  // of "abcdef" gives "abXYef".
  file.replace(pipes.count(open.file) ? file.size() : open.position, bytes.size(), bytes);
  open.position += bytes.size();
  *written = bytes.size();
  return 0;
}

int FakeDisk::CutHere(int handle) {
  const Handle& open = handles_.at(handle);
  if (pipes.count(open.file)) return 0;
  if (open.position == 0) ++truncations;
  files[open.file].resize(open.position);
  return 0;
}

int FakeDisk::CutBack(int handle, size_t bytes) {
  Handle& open = handles_.at(handle);
  if (pipes.count(open.file)) return 0;
  // Cutting back more than was written stops at the start of the file.
  open.position -= std::min(bytes, open.position);
  files[open.file].resize(open.position);
  return 0;
}

int FakeDisk::Close(int handle) {
  const std::string& file = handles_.at(handle).file;
  auto holder = lock_holders_.find(file);
  // Closing a handle releases only its own locks.
  if (holder != lock_holders_.end() && holder->second == handle) lock_holders_.erase(holder);
  std::erase_if(sharers_, [&](const auto& sharer) { return sharer.second == handle; });
  handles_.erase(handle);
  return 0;
}

int FakeDisk::Rename(const std::string& from, const std::string& to) {
  if (auto it = rename_errors.find(from); it != rename_errors.end()) return it->second;
  auto node = files.extract(from);
  if (node.empty()) return ENOENT;
  // The old target goes first, because insert would not replace an existing key.
  files.erase(to);
  node.key() = to;
  files.insert(std::move(node));
  return 0;
}

int FakeDisk::Remove(const std::string& name) {
  return files.erase(name) ? 0 : ENOENT;
}

}  // namespace periodos
