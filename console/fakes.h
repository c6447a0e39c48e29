// Stand-ins for the clock, keyboard, display, signals and disk, so tests need no terminal, no
// disk and no waiting.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/console.h"
#include "console/display.h"
#include "console/files.h"
#include "console/interrupts.h"
#include "console/keyboard.h"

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

// Bytes typed ahead, all at once; the input ends after them.
class ScriptedBytes : public ByteSource {
 public:
  ScriptedBytes(std::string bytes, FakeClock& clock) : bytes_(std::move(bytes)), clock_(clock) {}
  int Read(int64_t deadline_ns) override;
  void Discard() override { position_ = bytes_.size(); }
  // Bytes that arrive once the clock has passed `at_ns`, as if typed during a pause.
  void TypeLater(int64_t at_ns, std::string bytes) { later_.push_back({at_ns, std::move(bytes)}); }

 private:
  struct Later {
    int64_t at_ns;
    std::string bytes;
  };
  std::string bytes_;
  size_t position_ = 0;
  FakeClock& clock_;
  std::vector<Later> later_;
};

// Keeps a copy of the screen at every frame and at every wait for a key.
class RecordingDisplay : public Display {
 public:
  void Show(const Frame& frame) override;
  void Finish(const Frame& frame) override;
  std::vector<Screen> prompts;  // the screen each time a key was awaited
  std::vector<Screen> frames;   // the screen at every frame
  // Called at every wait for a key, to act as the user would meanwhile (press Ctrl-C...).
  std::function<void(const Screen&)> at_prompt;
  int bells = 0;
  bool finished = false;
  bool cursor_shown_at_finish = false;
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

// Files in memory, with failures on request.
class FakeDisk : public Disk {
 public:
  int OpenReadWrite(const std::string& name, int* handle) override;
  int Length(int handle, int64_t* length) override;
  int OpenOutput(const std::string& name, int* handle) override;
  int Write(int handle, std::string_view bytes, size_t* written) override;
  int CutHere(int handle) override;
  int Close(int handle) override;

  // How many files are open now.
  int OpenHandles() const { return static_cast<int>(handles_.size()); }

  std::map<std::string, std::string> files;
  std::map<std::string, int> open_errors;  // errno that opening this name gives
  long long writes = 0;
  std::vector<size_t> write_sizes;   // of every write, in order
  long long fail_after_writes = -1;  // this many writes succeed, the next ones store nothing
  int open_count = 0;
  int most_open = 0;

 private:
  struct Handle {
    std::string name;
    size_t position;
  };
  int Open(const std::string& name, int* handle);
  std::map<int, Handle> handles_;
  int next_handle_ = 3;
};

// A pseudo-terminal pair for tests of terminal modes; not the controlling terminal.
struct Pty {
  Pty();
  ~Pty();
  int master = -1;
  int terminal = -1;  // the side that the program would read and draw on
};

// Runs `body` in a child process that has the program's signal handlers, so that the signals
// and limits it meets stay out of the test process; `meanwhile` runs here with the child's pid.
// The child's exit code (body's result), or -1 when it ended otherwise or took over 10 s.
int ExitCodeInChild(const std::function<int()>& body,
                    const std::function<void(pid_t)>& meanwhile = {});

// A row of the screen without its trailing spaces.
std::string Trimmed(const Screen& screen, int row);

// A console on fakes, with keys typed ahead.
struct FakeMachine {
  explicit FakeMachine(std::string keys = "") : bytes(std::move(keys), clock) {}
  FakeClock clock;
  ScriptedBytes bytes;
  RecordingDisplay display;
  FakeInterrupts interrupts;
  FakeDisk disk;
  Keyboard keyboard{bytes, clock};
  Console console{{display, keyboard, clock, interrupts, disk}};
};

}  // namespace periodos
