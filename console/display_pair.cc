/*
 * Hands each frame and each terminal change to the first display, then to the second; an exception
 * from the first keeps it from the second.
 */
#include "console/display_pair.h"

namespace periodos {

void DisplayPair::Show(const Frame& frame) {
  first_.Show(frame);
  second_.Show(frame);
}

void DisplayPair::Finish(const Frame& frame) {
  first_.Finish(frame);
  second_.Finish(frame);
}

void DisplayPair::Suspend() {
  first_.Suspend();
  second_.Suspend();
}

void DisplayPair::Resume() {
  first_.Resume();
  second_.Resume();
}

void DisplayPair::Resized() {
  first_.Resized();
  second_.Resized();
}

}  // namespace periodos
