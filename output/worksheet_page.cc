/*
 * Builds the whole page as one string: an introduction with links, then the sheets, then their
 * keys. The links lead to the ids "sheet-" and "key-" with the code after them, which SheetHtml
 * and KeyHtml write, so the three must keep one form. A sheet and its key walk the same exercises
 * in the same order, so the numbers of the questions agree. The request is needed only in the key,
 * for the command that makes the sheet again and for the note on decimal numbers.
 */
#include "output/worksheet_page.h"

#include <algorithm>
#include <memory>

#include "output/html.h"
#include "output/worksheet_key.h"
#include "output/worksheet_number.h"
#include "output/worksheet_style.h"
#include "system/catalog.h"

namespace periodos {

namespace {

// The options that make the sheet of `code` again, as a command.
std::string Command(const std::string& code, const SheetRequest& request, bool answer_bank) {
  std::string kinds;
  // The comma goes before each name but the first, so that none is left at the end:
  // "digits,fraction,other". The bases are joined the same way.
  for (ExerciseKind kind : request.kinds)
    kinds += (kinds.empty() ? "" : ",") + std::string(KindName(kind));
  std::string bases;
  for (int base : request.bases) bases += (bases.empty() ? "" : ",") + std::to_string(base);
  // The code is that of one sheet, such as "CLASS02". Given alone it stays as it is in
  // VariantCodes, so the command makes just that sheet and its key.
  return "periodos -w --code=" + code + " --kinds=" + kinds + " -b " + bases +
         " --exercises=" + std::to_string(request.exercises) +
         " --level=" + std::to_string(request.level) + (answer_bank ? " --answer-bank" : "");
}

// The command with each of its words kept on one line: a line that ends in "--" before
// "kinds=" would send a teacher who types it from paper astray.
std::string CommandHtml(const std::string& command) {
  std::string html;
  for (size_t start = 0; start < command.size();) {
    // After the last word `find` gives npos, which `min` turns into the length of the command.
    // `start` then passes the end and the loop stops.
    size_t end = std::min(command.find(' ', start), command.size());
    // The space stands outside the spans: a line may break there, but not within a word, which the
    // style sheet keeps from wrapping.
    html += (html.empty() ? "" : " ") + std::string("<span class=\"word\">") +
            HtmlEscaped(command.substr(start, end - start)) + "</span>";
    start = end + 1;
  }
  return html;
}

// The lesson page's word on the numbers of the steps, which are never in the base.
constexpr const char* kDecimalNumbers =
    N_("Remainders, steps, positions and counts are written in decimal; only the digits of the "
       "expansions are digits of the base.");

// True for the list of 10 alone. A request for 10 and 2 is false, so its keys explain which
// numbers are decimal.
bool InBaseTen(const SheetRequest& request) {
  return request.bases == std::vector<int>{10};
}

// The attributes that a program reads an exercise by, in the plain notation with ".".
std::string Attributes(const Exercise& exercise) {
  // The text starts with a space because callers put it straight after the class attribute.
  return " data-kind=\"" + std::string(KindName(exercise.kind)) + "\" data-base=\"" +
         std::to_string(exercise.base) + "\" data-question=\"" + HtmlEscaped(exercise.question) +
         "\"";
}

// The header that repeats on every printed page of a sheet or a key: a table's head, which
// Chromium prints again on each page the table runs over.
std::string RunningHead(const char* what, const std::string& code) {
  // The table and its body are left open: the caller adds the rows and closes both.
  return "<table class=\"pages\" role=\"presentation\"><thead><tr><td>periodos · " +
         Html(what, code.c_str()) + "</td></tr></thead><tbody>\n";
}

// How to write a period, shown on 5/12 as the division writes it.
std::string Hint() {
  constexpr int kNumerator = 5;
  constexpr int kDenominator = 12;
  auto division = std::make_unique<LiteralDivision>();
  // The division leaves the remainders 2, 8 and 8 with the digits 4, 1 and 6. As 8 has come back,
  // the period is "6" and "41" stands before it.
  WrittenExpansion example = ExpansionOf(kNumerator, kDenominator, 10, *division);
  return Html(_("Write a period with a bar over its digits, as in %1$d/%2$d = %3$s."), kNumerator,
              kDenominator, HtmlNumber(example, 10).c_str());
}

// The heading with its lines and hint is one table row, and each exercise is another, since the
// print style avoids a page break inside a row.
std::string SheetHtml(const Sheet& sheet, bool answer_bank) {
  std::string html = "<section class=\"sheet\" id=\"sheet-" + sheet.code + "\" data-code=\"" +
                     sheet.code + "\">\n" + RunningHead(_("Worksheet %s"), sheet.code) +
                     "<tr><td><h2>" + Html(_("Worksheet %s"), sheet.code.c_str()) +
                     "</h2>\n<div class=\"lines\"><span>" + Html(_("Name:")) +
                     "</span><span class=\"short\">" + Html(_("Class:")) +
                     "</span><span class=\"short\">" + Html(_("Date:")) +
                     "</span></div>\n<p class=\"code\">" + Html(_("Code: %s"), sheet.code.c_str()) +
                     "</p>\n<p class=\"hint\">" + Hint() + "</p></td></tr>\n";
  for (size_t k = 0; k < sheet.exercises.size(); ++k) {
    const Exercise& exercise = sheet.exercises[k];
    html += "<tr class=\"exercise\"" + Attributes(exercise) + "><td><p class=\"question\"><b>" +
            std::to_string(k + 1) + ".</b> " + QuestionHtml(exercise) +
            "</p><div class=\"work\" role=\"presentation\"></div><p class=\"answer-line\">" +
            Html(_("Answer:")) + " <span></span></p></td></tr>\n";
  }
  if (answer_bank) {
    html +=
        "<tr class=\"bank\"><td><h3>" + Html(_("The answers, in a shuffled order")) + "</h3><ul>";
    // The order holds indices from 0 into the exercises: an entry of 2 shows the answer to the
    // exercise printed as number 3.
    for (int k : sheet.answer_order) {
      const Exercise& exercise = sheet.exercises[k];
      // The item has no class, which tells it from the rows of a key, as those carry the answer in
      // the same attribute.
      html += "<li data-answer=\"" + HtmlEscaped(exercise.answer) + "\">" + AnswerHtml(exercise) +
              "</li>";
    }
    html += "</ul></td></tr>\n";
  }
  return html + "</tbody></table>\n</section>\n";
}

// `answer_bank` changes only the command here, which must repeat the option to give the same
// sheet; the answers of the key are the same either way.
std::string KeyHtml(const Sheet& sheet, const SheetRequest& request, bool answer_bank) {
  std::string html =
      "<section class=\"key\" id=\"key-" + sheet.code + "\" data-code=\"" + sheet.code + "\">\n" +
      RunningHead(_("Key to worksheet %s"), sheet.code) + "<tr><td><h2>" +
      Html(_("Key to worksheet %s"), sheet.code.c_str()) + "</h2>\n<p class=\"again\">" +
      Html(_("To make this sheet and its key again:")) + " <code>" +
      CommandHtml(Command(sheet.code, request, answer_bank)) + "</code></p>" +
      (InBaseTen(request) ? "" : "<p class=\"hint\">" + Html(_(kDecimalNumbers)) + "</p>") +
      "</td></tr>\n";
  for (size_t k = 0; k < sheet.exercises.size(); ++k) {
    const Exercise& exercise = sheet.exercises[k];
    // The question is written out again with its number, so that a key can be read without its
    // sheet.
    html += "<tr class=\"answer\"" + Attributes(exercise) + " data-answer=\"" +
            HtmlEscaped(exercise.answer) + "\"><td><p class=\"question\"><b>" +
            std::to_string(k + 1) + ".</b> " + QuestionHtml(exercise) +
            "</p><div class=\"working\"><p class=\"result\">" +
            Html(_("Answer: %s"), AnswerHtml(exercise).c_str()) + "</p>" + WorkingHtml(exercise) +
            "</div></td></tr>\n";
  }
  return html + "</tbody></table>\n</section>\n";
}

std::string Intro(const std::vector<Sheet>& sheets) {
  // The number of sheets is passed twice: once to choose the singular or plural text, and once as
  // the int that "%d" needs.
  std::string html =
      "<header class=\"intro\">\n<h1>" +
      Html(P_("A worksheet and its key", "%d worksheets and their keys", sheets.size()),
           static_cast<int>(sheets.size())) +
      "</h1>\n<p>" +
      Html(_("Printed on A4, each sheet and each key starts a new page, and every "
             "page shows its sheet's code.")) +
      "</p>\n<nav><ul>\n";
  for (const Sheet& sheet : sheets) {
    html += "<li><a href=\"#sheet-" + sheet.code + "\">" +
            Html(_("Worksheet %s"), sheet.code.c_str()) + "</a></li>\n";
  }
  for (const Sheet& sheet : sheets) {
    html += "<li><a href=\"#key-" + sheet.code + "\">" +
            Html(_("Key to worksheet %s"), sheet.code.c_str()) + "</a></li>\n";
  }
  return html + "</ul></nav>\n</header>\n";
}

}  // namespace

std::string WorksheetPageName(const std::string& code) {
  return "worksheet-" + code + ".html";
}

std::vector<std::string> VariantCodes(const std::string& code, int variants) {
  // A lone sheet gets no number. This is what lets "X7Q201" be given back later as a code of its
  // own, without turning into "X7Q20101".
  if (variants == 1) return {code};
  std::vector<std::string> codes;
  for (int k = 1; k <= variants; ++k) {
    // The zero is added below 10 only: 7 becomes "07" and 25 stays "25", while 100 would take
    // three digits.
    codes.push_back(code + (k < 10 ? "0" : "") + std::to_string(k));
  }
  return codes;
}

std::string WorksheetPage(const std::string& code, const std::vector<Sheet>& sheets,
                          const SheetRequest& request, bool answer_bank) {
  // TRANSLATORS: the code of the language of this translation, for the page's <html lang>:
  // "el" for Greek.
  std::string language = HtmlEscaped(C_("html lang", "en"));
  // The title carries the code of the whole run, while the headings below carry the code of each
  // sheet.
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + language +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n"
                     "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                     "<title>" +
                     Html(_("Worksheet %s"), code.c_str()) + "</title>\n<style>" + kWorksheetStyle +
                     "</style>\n</head>\n<body>\n" + Intro(sheets) + "<main>\n";
  // Two loops, because a single one would put each key straight after its own sheet.
  for (const Sheet& sheet : sheets) html += SheetHtml(sheet, answer_bank);
  for (const Sheet& sheet : sheets) html += KeyHtml(sheet, request, answer_bank);
  return html + "</main>\n<footer><p>" + Html(_("Written by periodos.")) +
         "</p></footer>\n</body>\n</html>\n";
}

}  // namespace periodos
