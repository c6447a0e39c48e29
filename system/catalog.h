// The message catalog: every text outside the specified screens in the language of the
// locale, through GNU gettext. English is the source language.
#pragma once

#include <libintl.h>

#include <string>

namespace periodos {

inline constexpr char kTextDomain[] = "periodos";

// Takes the locale from the environment and opens the catalogs: those built beside the
// program when it runs from its build tree, else the installed ones.
void OpenCatalog();

// Where the catalogs of the program in `program_folder` are: the `locale` folder beside it in
// a build tree, else the installed folder, found from the program's own.
std::string CatalogFolder(const std::string& program_folder);

// The translation, or `english` where the catalog gives an empty text (a damaged or a
// careless catalog): no message may vanish with its translation.
[[gnu::format_arg(2)]] inline const char* TranslatedOr(const char* translation,
                                                       const char* english) {
  return translation[0] != '\0' ? translation : english;
}

// `text` in the language of the locale.
[[gnu::format_arg(1)]] inline const char* _(const char* text) {
  return TranslatedOr(dgettext(kTextDomain, text), text);
}

// The form of `singular` or `plural` that goes with `count` in the language of the locale.
[[gnu::format_arg(1), gnu::format_arg(2)]] inline const char* P_(const char* singular,
                                                                 const char* plural,
                                                                 unsigned long count) {
  return TranslatedOr(dngettext(kTextDomain, singular, plural, count),
                      count == 1 ? singular : plural);
}

// Marks a text for the catalog where it is only named; it is looked up where it is used.
#define N_(text) text

// `text` as `context` reads it, for a text too short to be told apart without one.
#define C_(context, text) ::periodos::InContext(context "\004" text, text)
[[gnu::format_arg(2)]] inline const char* InContext(const char* id, const char* text) {
  const char* translated = dgettext(kTextDomain, id);
  return translated == id ? text : TranslatedOr(translated, text);
}

// The radix mark of the catalog's language, so that an expansion written among words matches
// them: "." in English, "," in Greek. Not the locale's LC_NUMERIC, which may say otherwise.
const char* RadixMark();

// The catalog's texts in UTF-8 while it lives, whatever the locale's encoding: for a file that
// says it is UTF-8, such as a lesson page under an ISO-8859-7 locale. Afterwards they are in
// the encoding they had before, which is the locale's for standard error.
class TextsInUtf8 {
 public:
  TextsInUtf8();
  ~TextsInUtf8();
  TextsInUtf8(const TextsInUtf8&) = delete;
  TextsInUtf8& operator=(const TextsInUtf8&) = delete;

 private:
  std::string before_;  // the encoding of the texts before
};

}  // namespace periodos
