#include "system/formatted.h"

#include <cstdarg>
#include <cstdio>

namespace periodos {

std::string Formatted(const char* format, ...) {
  va_list values;
  va_start(values, format);
  va_list again;
  va_copy(again, values);
  int length = std::vsnprintf(nullptr, 0, format, values);
  va_end(values);
  std::string text(length > 0 ? length : 0, '\0');
  // The string's own terminating byte takes the one that vsnprintf() writes.
  if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, again);
  va_end(again);
  return text;
}

}  // namespace periodos
