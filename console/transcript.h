// The screen as plain text lines, written when the output is not a terminal: every row that
// leaves the screen, and at the end the rows that remain.
#pragma once

#include <string>
#include <vector>

#include "console/display.h"

namespace periodos {

class Transcript : public Display {
 public:
  explicit Transcript(int fd) : fd_(fd) {}
  bool KeepsDepartedRows() const override { return true; }
  void Show(const Frame& frame) override;
  void Finish(const Frame& frame) override;

 private:
  void Send(const std::vector<std::string>& rows);

  int fd_;
};

// One screen row as a transcript line: its glyphs, trailing blanks dropped, and a line feed.
std::string TranscriptLine(const std::string& codes);

}  // namespace periodos
