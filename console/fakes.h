// Stand-ins for the keyboard and the display, and a console on fakes, so tests need no
// terminal.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "system/fakes.h"

namespace periodos {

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

// A row of the screen without its trailing spaces.
std::string Trimmed(const Screen& screen, int row);

// A console and files on fakes, with keys typed ahead.
struct FakeMachine {
  explicit FakeMachine(std::string keys = "") : bytes(std::move(keys), clock) {}
  FakeClock clock;
  ScriptedBytes bytes;
  RecordingDisplay display;
  FakeInterrupts interrupts;
  FakeDisk disk;
  Files files{disk, interrupts};
  Keyboard keyboard{bytes, clock};
  Console console{{display, keyboard, clock, interrupts}};
};

}  // namespace periodos
