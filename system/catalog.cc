#include "system/catalog.h"

namespace periodos {

const char* RadixMark() {
  // TRANSLATORS: the mark between the whole part and the digits, as in 0.(142857).
  return C_("radix mark", ".");
}

void TextsInUtf8() {
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

}  // namespace periodos
