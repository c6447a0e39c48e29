// Whether a compiled message catalog (a .mo file) can be read whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace periodos {

// True when every table and text that `bytes` points to lies inside it, as a reader that
// follows those offsets without checking them (the C library's gettext) needs: a cut or
// damaged file would otherwise be read past its end.
bool WholeMessageFile(std::string_view bytes);

// The files that gettext may read for `domain` in `folder` under the locale `messages_locale`
// (LC_MESSAGES) and the language list `language` (LANGUAGE), most specific first: "el_GR.UTF-8"
// stands for el_GR.UTF-8, el_GR.utf8, el_GR, el.UTF-8, el.utf8 and el.
std::vector<std::string> MessageFileCandidates(const std::string& folder, const std::string& domain,
                                               const std::string& messages_locale,
                                               const std::string& language);

}  // namespace periodos
