// One display made of two: the screen drawn on the terminal at which the user types, and the
// transcript written to standard output, for `periodos | tee log.txt`.
#pragma once

#include "console/display.h"

namespace periodos {

class DisplayPair : public Display {
 public:
  DisplayPair(Display& first, Display& second) : first_(first), second_(second) {}
  bool KeepsDepartedRows() const override {
    return first_.KeepsDepartedRows() || second_.KeepsDepartedRows();
  }
  void Show(const Frame& frame) override;
  void Finish(const Frame& frame) override;
  void Suspend() override;
  void Resume() override;
  void Resized() override;

 private:
  Display& first_;
  Display& second_;
};

}  // namespace periodos
