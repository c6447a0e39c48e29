/*
 * Turns a request for exercises into one HTML page. RunWorksheet settles the code first, since the
 * file name, the sheets and the status line all depend on it. It then checks that the request can
 * be met, makes every sheet in memory, and only after that hands a writing step to
 * RunWritingPages. A refusal returns before that step, so it leaves the disk as it was.
 */
#include "driver/worksheet.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "engine/sheet_random.h"
#include "output/worksheet_page.h"
#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

namespace {

constexpr char kCodeLetters[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";

// 64 bits from the system's random source; the clock's nanoseconds and the process where it
// gives none.
uint64_t Entropy() {
  uint64_t bits = 0;
  int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
  // A short read counts as a failure too, so bits filled only in part are never returned.
  bool read_all = fd >= 0 && read(fd, &bits, sizeof bits) == static_cast<ssize_t>(sizeof bits);
  if (fd >= 0) close(fd);
  if (read_all) return bits;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  // The process number is moved up 40 bits, so processes that read the same clock value still get
  // different bits.
  return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() ^
         (static_cast<uint64_t>(getpid()) << 40);
}

std::string ShortageInWords(const Shortage& shortage, int level) {
  int available = static_cast<int>(shortage.available);
  // The count goes in twice: once to choose singular or plural, once to be printed. Numbered
  // placeholders let a translation reorder the words.
  return Formatted(
      P_("only %1$d number for '%2$s' in base %3$d at level %4$d; a sheet asks %5$d",
         "only %1$d numbers for '%2$s' in base %3$d at level %4$d; a sheet asks %5$d", available),
      available, KindName(shortage.kind), shortage.base, level, shortage.wanted);
}

Ending Refused(const std::string& message) {
  return Ending(Ending::kUsage, 0, Said(message) + _("Try 'periodos --help'.\n"));
}

}  // namespace

bool GoodCode(const std::string& code) {
  if (code.empty() || code.size() > kLongestCode) return false;
  for (char c : code) {
    // The ranges are spelled out, so the locale has no say in what counts as a letter.
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

std::string FreshCode() {
  SheetRandom random(Entropy());
  std::string code;
  // sizeof counts the closing NUL, so 1 is taken off to leave 31 characters; six draws allow 31^6,
  // about 887 million codes.
  for (int k = 0; k < 6; ++k) code += kCodeLetters[random.Below(sizeof kCodeLetters - 1)];
  return code;
}

Ending RunWorksheet(const WorksheetOptions& options, const ScreenlessDevices& devices) {
  // Each variant adds two digits to the code, and must stay a code that can be given alone.
  if (options.variants > 1 && options.code.size() > kLongestCode - 2) {
    return Refused(_("the code of several variants has at most 30 letters and digits"));
  }
  std::string code = options.code.empty() ? FreshCode() : options.code;
  std::string name = WorksheetPageName(code);
  SheetMaker maker(options.request);
  if (auto shortage = maker.FindShortage()) {
    return Refused(ShortageInWords(*shortage, options.request.level));
  }
  std::vector<Sheet> sheets;
  for (const std::string& variant : VariantCodes(code, options.variants)) {
    std::optional<Sheet> sheet = maker.Make(variant);
    // One variant that cannot be made refuses the whole page, even when earlier sheets succeeded.
    if (!sheet) {
      return Refused(Formatted(_("too few different numbers for sheet %s"), variant.c_str()));
    }
    sheets.push_back(std::move(*sheet));
  }
  auto write = [&] {
    CheckInterrupts(devices.interrupts);
    std::string page;
    {
      TextsInUtf8 utf8;  // the page says it is UTF-8; standard error keeps the locale's
      page = WorksheetPage(code, sheets, options.request, options.answer_bank);
    }
    devices.files.Replace(name, page);
    devices.status.Say("periodos: " + Formatted(_("code %1$s: %2$s"), code.c_str(), name.c_str()));
    return Ending();
  };
  return RunWritingPages(write, name, devices.status);
}

}  // namespace periodos
