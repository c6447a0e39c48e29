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

}  // namespace periodos
