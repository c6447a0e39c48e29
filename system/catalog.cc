#include "system/catalog.h"

#include <langinfo.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>

namespace periodos {

namespace {

bool IsFolder(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The folder of the running program, links followed, or "" when the system does not say.
std::string ProgramFolder() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == sizeof path) return "";
  std::string program(path, length);
  return program.substr(0, program.rfind('/'));
}

}  // namespace

std::string CatalogFolder(const std::string& program_folder) {
  // An installed program has no such folder beside it (in /usr/bin, "locale" is a program).
  std::string built = program_folder + "/locale";
  if (IsFolder(built)) return built;
  // The path from the installed program to the installed catalogs, which the build computes
  // from the install folders: the same under any prefix, and no path of the build tree.
  return program_folder + "/" PERIODOS_CATALOGS_FROM_PROGRAM;
}

void OpenCatalog() {
  std::setlocale(LC_ALL, "");
  std::string folder = ProgramFolder();
  // Without a folder of its own, gettext looks in the system's, where a package installs it.
  if (!folder.empty()) bindtextdomain(kTextDomain, CatalogFolder(folder).c_str());
}

const char* RadixMark() {
  // TRANSLATORS: the mark between the whole part and the digits, as in 0.(142857).
  return C_("radix mark", ".");
}

TextsInUtf8::TextsInUtf8() {
  // Without a codeset of its own, the catalog speaks the locale's.
  const char* bound = bind_textdomain_codeset(kTextDomain, nullptr);
  before_ = bound ? bound : nl_langinfo(CODESET);
  bind_textdomain_codeset(kTextDomain, "UTF-8");
}

TextsInUtf8::~TextsInUtf8() {
  bind_textdomain_codeset(kTextDomain, before_.c_str());
}

}  // namespace periodos
