#include "output/fill.h"

#include <vector>

namespace periodos {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the placeholder that `rest` starts with ("%d", "%s", "%2$d"), 0 when it starts
// with none; `which` is the value it takes: the one it names, or else the next one.
size_t PlaceholderAt(std::string_view rest, size_t* next, size_t* which) {
  if (rest.size() < 2 || rest[0] != '%') return 0;
  size_t end = 1;
  size_t number = 0;
  while (end < rest.size() && IsDigit(rest[end])) number = number * 10 + (rest[end++] - '0');
  bool numbered = number > 0 && end < rest.size() && rest[end] == '$';
  end = numbered ? end + 1 : 1;
  if (end >= rest.size() || (rest[end] != 'd' && rest[end] != 's')) return 0;
  *which = numbered ? number - 1 : (*next)++;
  return end + 1;
}

}  // namespace

std::string Fill(std::string_view text, std::initializer_list<FillValue> values) {
  std::vector<const FillValue*> value;
  for (const FillValue& each : values) value.push_back(&each);
  std::string filled;
  size_t next = 0;
  for (size_t i = 0; i < text.size();) {
    size_t which = 0;
    if (text.substr(i, 2) == "%%") {
      filled += '%';
      i += 2;
    } else if (size_t length = PlaceholderAt(text.substr(i), &next, &which)) {
      if (which < value.size()) filled += value[which]->text;
      i += length;
    } else {
      filled += text[i++];
    }
  }
  return filled;
}

}  // namespace periodos
