#include "output/wrapped_line.h"

#include "system/utf8.h"

namespace periodos {

namespace {

size_t Characters(const std::string& text) {
  size_t characters = 0;
  for (char byte : text) characters += !ContinuesUtf8(byte);
  return characters;
}

// The byte at which a line of `room` characters, from `from` on, ends: after the last space
// that leaves the line at least half full, else after `room` characters.
size_t BreakAt(const std::string& line, size_t from, size_t room) {
  size_t at = from;
  size_t characters = 0;
  size_t last_space = std::string::npos;
  size_t space_characters = 0;
  while (at < line.size() && characters < room) {
    if (line[at] == ' ') {
      last_space = at;
      space_characters = characters;
    }
    ++at;
    while (at < line.size() && ContinuesUtf8(line[at])) ++at;
    ++characters;
  }
  if (at >= line.size()) return at;
  if (line[at] == ' ') return at;
  if (last_space != std::string::npos && space_characters >= room / 2) return last_space;
  return at;
}

}  // namespace

std::string WrappedLine(const std::string& text, size_t indent) {
  // A translation breaks its long texts for its own files; here they flow again.
  std::string line = text;
  for (char& c : line) c = c == '\n' ? ' ' : c;
  if (Characters(line) <= kLineWidth) return line + "\n";
  // An indent that would leave too little room for the text falls back to a small one.
  if (indent > kLineWidth / 2) indent = 2;
  std::string lines;
  size_t from = 0;
  size_t room = kLineWidth;
  while (from < line.size()) {
    size_t end = BreakAt(line, from, room);
    if (from > 0) lines += std::string(indent, ' ');
    lines += line.substr(from, end - from) + "\n";
    from = end;
    while (from < line.size() && line[from] == ' ') ++from;
    room = kLineWidth - indent;
  }
  return lines;
}

}  // namespace periodos
