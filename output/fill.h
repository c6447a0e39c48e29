// Values put into a text of the catalog, written the way gettext's tools check them: "%d" and
// "%s" take the next value, "%2$d" the second, and "%%" stands for "%", so that a translation
// may say the values in another order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace periodos {

// A value as it is put into the text.
struct FillValue {
  FillValue(int value) : text(std::to_string(value)) {}
  FillValue(const char* value) : text(value) {}
  FillValue(std::string_view value) : text(value) {}
  FillValue(const std::string& value) : text(value) {}
  std::string text;
};

// `text` with its placeholders filled; a placeholder without a value is left out.
std::string Fill(std::string_view text, std::initializer_list<FillValue> values);

}  // namespace periodos
