// Stand-ins for the clock, the signals and the disk, so tests need no disk and no waiting; and
// the helpers for the tests that do touch the system: a pseudo-terminal and a child process.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "system/clock.h"
#include "system/files.h"
#include "system/interrupts.h"

namespace periodos {

// Time moves only when the program sleeps.
class FakeClock : public Clock {
 public:
  int64_t Now() override { return now_; }
  void SleepUntil(int64_t ns) override;
  int64_t slept_ns() const { return slept_ns_; }
  int64_t now_ = 1'234'567'890;  // an arbitrary phase of the tick

 private:
  int64_t slept_ns_ = 0;
};

struct FakeInterrupts : Interrupts {
  bool BreakRequested() override {
    ++looks;
    if (break_after_looks >= 0 && looks > break_after_looks) break_requested = true;
    return break_requested;
  }
  void Service() override {}
  bool break_requested = false;
  long long looks = 0;               // how often the program looked for Ctrl-C
  long long break_after_looks = -1;  // Ctrl-C comes after this many looks
};

// Files in memory, with failures on request: other names of one file (links), pipes and folders
// in a result file's place, and files that another run holds locked.
class FakeDisk : public Disk {
 public:
  int OpenReadWrite(const std::string& name, int* handle) override;
  int OpenOutput(const std::string& name, int* handle) override;
  int CreateNew(const std::string& name, int* handle) override;
  int OpenToLook(const std::string& name, int* handle) override;
  int StatusOf(const std::string& name, FileStatus* status) override;
  int Status(int handle, FileStatus* status) override;
  int Lock(int handle) override;
  int LockShared(int handle) override;
  int Write(int handle, std::string_view bytes, size_t* written) override;
  int CutHere(int handle) override;
  int CutBack(int handle, size_t bytes) override;
  int Close(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Remove(const std::string& name) override;

  // How many files are open now.
  int OpenHandles() const { return static_cast<int>(handles_.size()); }

  // The contents of each file by its own name; what a pipe's reader got, for a pipe.
  std::map<std::string, std::string> files;
  std::map<std::string, std::string> links;  // a name that is another name of a file
  std::set<std::string> pipes;               // names of pipes, which hold nothing
  std::set<std::string> folders;             // names of folders, which cannot be opened
  std::set<std::string> held_elsewhere;      // files whose lock another run holds
  // Another run that starts meanwhile: once the first name is opened, it holds the second.
  std::map<std::string, std::string> held_once_opened;
  std::map<std::string, int> open_errors;    // errno that opening this name gives
  std::map<std::string, int> rename_errors;  // errno that renaming this name gives
  std::vector<std::string> opened;           // every name opened, in order
  int truncations = 0;                       // cuts to length 0
  long long writes = 0;
  std::vector<size_t> write_sizes;   // of every write, in order
  long long fail_after_writes = -1;  // this many writes succeed, the next ones store nothing
  int write_error = ENOSPC;          // what the writes that store nothing give
  // As a signal would, every interrupt_every-th write call takes nothing (EINTR); 0: none.
  long long interrupt_every = 0;
  size_t most_taken = 0;  // what one write call takes at most, as of a pipe; 0: everything
  int open_count = 0;
  int most_open = 0;        // open handles at most at one time
  int most_files_open = 0;  // files at most at one time, however many handles each has

 private:
  struct Handle {
    std::string file;  // the file's own name
    size_t position;
  };
  int Open(const std::string& name, int* handle, bool create = true);
  // The file's own name, through its links.
  std::string FileOf(std::string name) const;
  FileStatus StatusOfFile(const std::string& file);

  std::map<int, Handle> handles_;
  std::map<std::string, int> lock_holders_;  // file: the handle that holds its lock
  std::multimap<std::string, int> sharers_;  // file: each handle that holds a shared lock
  std::map<std::string, uint64_t> inodes_;
  int next_handle_ = 3;
  long long calls_ = 0;  // write calls, interrupted ones included
};

// Files on a fake disk.
struct FakeFiles {
  FakeInterrupts interrupts;
  FakeDisk disk;
  Files files{disk, interrupts};
};

// A pipe that the code under test writes into, read once it is done: at most what the pipe
// holds (64 KiB) before the reading.
class OutputPipe {
 public:
  OutputPipe();
  ~OutputPipe();
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;
  // The end to write into.
  int fd() const { return fds_[1]; }
  // Closes the end to write into, and reads all that came.
  std::string Text();

 private:
  int fds_[2] = {-1, -1};
};

// A pseudo-terminal pair for tests of terminal modes; not the controlling terminal.
struct Pty {
  Pty();
  ~Pty();
  // Raw, so that the bytes come through as they were sent.
  void MakeRaw() const;
  int master = -1;
  int terminal = -1;  // the side that the program would read and draw on
};

// Runs `body` in a child process that has the program's signal handlers, so that the signals
// and limits it meets stay out of the test process; `meanwhile` runs here with the child's pid.
// The child's exit code (body's result), or -1 when it ended otherwise or took over 10 s.
int ExitCodeInChild(const std::function<int()>& body,
                    const std::function<void(pid_t)>& meanwhile = {});

}  // namespace periodos
