#include "system/catalog.h"

#include <langinfo.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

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

// The 32-bit word at `at` of a catalog in the byte order of its magic number.
uint32_t Word(std::string_view bytes, size_t at, bool swapped) {
  uint32_t word;
  std::memcpy(&word, bytes.data() + at, sizeof word);
  return swapped ? __builtin_bswap32(word) : word;
}

// Every program catalog under `folder`, `*/LC_MESSAGES/periodos.mo`, is whole.
bool CatalogsAreWhole(const std::string& folder) {
  std::error_code error;
  for (const auto& language : std::filesystem::directory_iterator(folder, error)) {
    std::ifstream file(language.path() / "LC_MESSAGES" / (std::string(kTextDomain) + ".mo"),
                       std::ios::binary);
    if (!file) continue;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!WholeCatalog(bytes)) return false;
  }
  return true;
}

}  // namespace

bool WholeCatalog(std::string_view bytes) {
  constexpr uint32_t kMagic = 0x950412de;
  if (bytes.size() < 28) return false;
  bool swapped = Word(bytes, 0, false) != kMagic;
  if (swapped && Word(bytes, 0, true) != kMagic) return false;
  uint64_t size = bytes.size();
  uint64_t count = Word(bytes, 8, swapped);
  uint64_t originals = Word(bytes, 12, swapped);
  uint64_t translations = Word(bytes, 16, swapped);
  uint64_t hash_size = Word(bytes, 20, swapped);
  uint64_t hash_table = Word(bytes, 24, swapped);
  if (originals + 8 * count > size || translations + 8 * count > size) return false;
  if (hash_size > 0 && hash_table + 4 * hash_size > size) return false;
  for (uint64_t table : {originals, translations}) {
    for (uint64_t k = 0; k < count; ++k) {
      uint64_t length = Word(bytes, table + 8 * k, swapped);
      uint64_t at = Word(bytes, table + 8 * k + 4, swapped);
      if (at + length + 1 > size) return false;  // with its closing NUL
    }
  }
  return true;
}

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
  // A folder that holds no catalog, so that the texts stay English.
  if (!CatalogsAreWhole(catalogs)) catalogs = "/nonexistent";
  bindtextdomain(kTextDomain, catalogs.c_str());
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
