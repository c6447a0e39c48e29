/*
 * Writes screen rows as lines of text: Show sends the rows that have left the screen, and Finish
 * sends such rows followed by those still on it, down to the last used one.
 */
#include "console/transcript.h"

#include "system/write_all.h"

namespace periodos {

void Transcript::Send(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  WriteAll(fd_, text, kSiteDisplay);
}

void Transcript::Show(const Frame& frame) {
  Send(frame.departed_rows);
}

void Transcript::Finish(const Frame& frame) {
  std::vector<std::string> rows = frame.departed_rows;
  for (int row = 1; row <= frame.screen.LastUsedRow(); ++row) {
    rows.push_back(frame.screen.PlainRow(row));
  }
  Send(rows);
}

}  // namespace periodos
