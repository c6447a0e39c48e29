/*
 * Plays typed bytes against the fake clock and records what the console shows.
 */
#include "console/fakes.h"

namespace periodos {

std::string Trimmed(const Screen& screen, int row) {
  std::string text = screen.Row(row);
  // On a blank row the search gives npos, and adding 1 wraps it to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

int ScriptedBytes::Read(int64_t deadline_ns) {
  for (auto it = later_.begin(); it != later_.end();) {
    if (clock_.Now() < it->at_ns) {
      ++it;
      continue;
    }
    bytes_ += it->bytes;
    it = later_.erase(it);
  }
  if (position_ < bytes_.size()) return static_cast<unsigned char>(bytes_[position_++]);
  if (deadline_ns == kForever) return kEnded;
  // Moves the fake clock to the deadline, so bytes due by then arrive at the next Read.
  clock_.SleepUntil(deadline_ns);
  return kTimedOut;
}

void RecordingDisplay::Show(const Frame& frame) {
  bells += frame.bells;
  frames.push_back(frame.screen);
  if (!frame.cursor_visible) return;
  prompts.push_back(frame.screen);
  if (at_prompt) at_prompt(frame.screen);
}

void RecordingDisplay::Finish(const Frame& frame) {
  bells += frame.bells;
  finished = true;
  cursor_shown_at_finish = true;
}

}  // namespace periodos
