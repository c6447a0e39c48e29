#include "system/catalog.h"

#include <langinfo.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "system/message_file.h"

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

// The file at `path` can be read whole: it is missing, or a well-formed catalog.
bool ReadableWhole(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return true;
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  return WholeMessageFile(bytes);
}

// True when every catalog that gettext may read in `folder` for the locale can be read whole.
bool CatalogsReadWhole(const std::string& folder) {
  const char* language = std::getenv("LANGUAGE");
  const char* messages = std::setlocale(LC_MESSAGES, nullptr);
  for (const std::string& path : MessageFileCandidates(
           folder, kTextDomain, messages ? messages : "", language ? language : "")) {
    if (!ReadableWhole(path)) return false;
  }
  return true;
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
  if (folder.empty()) return;
  std::string catalogs = CatalogFolder(folder);
  // gettext follows a catalog's offsets unchecked, so a cut or damaged file would be read past
  // its end. Such a catalog is not used: a folder that holds none leaves every text English.
  bindtextdomain(kTextDomain, CatalogsReadWhole(catalogs) ? catalogs.c_str() : "/dev/null");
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
