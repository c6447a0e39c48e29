#include "system/message_file.h"

#include <cctype>
#include <cstdint>

namespace periodos {

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;

// Reads the file's 32-bit words in its own byte order.
class Words {
 public:
  explicit Words(std::string_view bytes) : bytes_(bytes) {}

  bool Open() {
    if (bytes_.size() < 28) return false;
    uint32_t magic = Raw(0);
    if (magic != kMagic && magic != kSwappedMagic) return false;
    swapped_ = magic == kSwappedMagic;
    return true;
  }

  // The word at `at`, which the caller has checked lies inside.
  uint32_t At(uint64_t at) const {
    uint32_t raw = Raw(at);
    if (!swapped_) return raw;
    return (raw >> 24) | ((raw >> 8) & 0xff00) | ((raw << 8) & 0xff0000) | (raw << 24);
  }

  bool Inside(uint64_t at, uint64_t length) const { return at + length <= bytes_.size(); }

  // True when the `count` descriptions of texts from `table` on each point at a text inside,
  // ended by its NUL.
  bool TextsInside(uint64_t table, uint64_t count) const {
    if (!Inside(table, 8 * count)) return false;
    for (uint64_t i = 0; i < count; ++i) {
      uint64_t length = At(table + 8 * i);
      uint64_t offset = At(table + 8 * i + 4);
      if (!Inside(offset, length + 1) || bytes_[offset + length] != '\0') return false;
    }
    return true;
  }

 private:
  uint32_t Raw(uint64_t at) const {
    auto byte = [&](uint64_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes_[i])); };
    return byte(at) | byte(at + 1) << 8 | byte(at + 2) << 16 | byte(at + 3) << 24;
  }

  std::string_view bytes_;
  bool swapped_ = false;
};

// "UTF-8" as gettext also looks for it: "utf8", lower case and without punctuation.
std::string NormalizedCodeset(const std::string& codeset) {
  std::string normalized;
  bool digits_only = true;
  for (char c : codeset) {
    if (!std::isalnum(static_cast<unsigned char>(c))) continue;
    digits_only = digits_only && std::isdigit(static_cast<unsigned char>(c));
    normalized += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return digits_only ? "iso" + normalized : normalized;
}

// The names that stand for `name` (language_TERRITORY.codeset@modifier), most specific first.
std::vector<std::string> Variants(const std::string& name) {
  size_t at = name.find('@');
  std::string modifier = at == std::string::npos ? "" : name.substr(at);
  std::string rest = name.substr(0, at);
  size_t dot = rest.find('.');
  std::string codeset = dot == std::string::npos ? "" : rest.substr(dot + 1);
  rest = rest.substr(0, dot);
  size_t underscore = rest.find('_');
  std::string language = rest.substr(0, underscore);
  std::string territory = underscore == std::string::npos ? "" : rest.substr(underscore);
  std::vector<std::string> codesets = {"." + codeset, "." + NormalizedCodeset(codeset), ""};
  if (codeset.empty()) codesets = {""};
  std::vector<std::string> variants;
  for (const std::string& place : {territory, std::string()}) {
    for (const std::string& set : codesets) {
      for (const std::string& mark : {modifier, std::string()}) {
        std::string variant = language + place + set + mark;
        bool known = false;
        for (const std::string& seen : variants) known = known || seen == variant;
        if (!known) variants.push_back(variant);
      }
    }
  }
  return variants;
}

}  // namespace

bool WholeMessageFile(std::string_view bytes) {
  Words words(bytes);
  if (!words.Open()) return false;
  // Revisions 0 and 1 of the format; gettext refuses later ones itself.
  if (words.At(4) >> 16 > 1) return false;
  uint64_t count = words.At(8);
  uint64_t hash_size = words.At(20);
  uint64_t hash_table = words.At(24);
  if (!words.TextsInside(words.At(12), count) || !words.TextsInside(words.At(16), count)) {
    return false;
  }
  if (!words.Inside(hash_table, 4 * hash_size)) return false;
  for (uint64_t i = 0; i < hash_size; ++i) {
    // Each slot holds a text's index plus one, or 0 for none.
    if (words.At(hash_table + 4 * i) > count) return false;
  }
  return true;
}

std::vector<std::string> MessageFileCandidates(const std::string& folder, const std::string& domain,
                                               const std::string& messages_locale,
                                               const std::string& language) {
  // Under C and POSIX gettext translates nothing, whatever LANGUAGE says.
  if (messages_locale.empty() || messages_locale == "C" || messages_locale == "POSIX") return {};
  std::string names = language.empty() ? messages_locale : language;
  std::vector<std::string> candidates;
  for (size_t start = 0; start <= names.size();) {
    size_t colon = std::min(names.find(':', start), names.size());
    std::string name = names.substr(start, colon - start);
    start = colon + 1;
    if (name.empty()) continue;
    for (const std::string& variant : Variants(name)) {
      candidates.push_back(folder + "/" + variant + "/LC_MESSAGES/" + domain + ".mo");
    }
  }
  return candidates;
}

}  // namespace periodos
