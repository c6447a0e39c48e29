#include "console/transcript.h"

#include "console/cp437.h"

namespace periodos {

std::string TranscriptLine(const std::string& codes) {
  size_t end = codes.find_last_not_of(' ');
  std::string line;
  for (size_t i = 0; end != std::string::npos && i <= end; ++i) {
    line += GlyphUtf8(static_cast<uint8_t>(codes[i]));
  }
  return line + "\n";
}

void Transcript::Send(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += TranscriptLine(row);
  SendToDisplay(fd_, text);
}

void Transcript::Show(const Frame& frame) {
  Send(frame.departed_rows);
}

void Transcript::Finish(const Frame& frame) {
  std::vector<std::string> rows = frame.departed_rows;
  for (int row = 1; row <= frame.screen.LastUsedRow(); ++row) rows.push_back(frame.screen.Row(row));
  Send(rows);
}

}  // namespace periodos
