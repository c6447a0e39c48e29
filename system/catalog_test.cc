/*
 * These tests cover how the program finds its message catalogs and what texts it gets from them.
 * The first builds a small folder tree and compares the results of CatalogFolder. The others go
 * through the fixture: Open sets LC_ALL and LANGUAGE and then calls OpenCatalog, because the
 * locale is read from the environment at that moment, and TearDown puts the variables back. The
 * Greek expectations need the program's Greek catalog within reach of the test binary.
 */
#include "system/catalog.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace periodos {
namespace {

namespace fs = std::filesystem;

TEST(CatalogFolderTest, TheBuildTreesFolderBesideTheProgramElseTheInstalledOne) {
  char pattern[] = "/tmp/periodos_catalog_XXXXXX";
  // mkdtemp writes the folder's real name over the XXXXXX, so the pattern has to be a writable
  // array.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  fs::path top = pattern;
  fs::create_directories(top / "build" / "locale");
  fs::create_directories(top / "usr" / "bin");
  std::ofstream(top / "usr" / "bin" / "locale") << "#!/bin/sh\n";  // a program of that name
  fs::create_directories(top / "opt" / "bin");
  std::string installed = "/" PERIODOS_CATALOGS_FROM_PROGRAM;
  struct Case {
    fs::path program_folder;
    std::string catalogs;
  } cases[] = {
      {top / "build", (top / "build" / "locale").string()},
      {top / "usr" / "bin", (top / "usr" / "bin").string() + installed},
      {top / "opt" / "bin", (top / "opt" / "bin").string() + installed},
  };
  for (const Case& c : cases) EXPECT_EQ(CatalogFolder(c.program_folder), c.catalogs);
  fs::remove_all(top);
}

// The locale of the environment for one test, and the one before it afterwards.
class CatalogTest : public testing::Test {
 protected:
  // Both variables go back to what they were, while the locale itself goes to "C" rather than to
  // an earlier one.
  void TearDown() override {
    for (const auto& [name, value] : before_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    std::setlocale(LC_ALL, "C");
  }
  // Opens the catalog with the locale LC_ALL=`locale` and LANGUAGE=`language`.
  void Open(const char* locale, const char* language) {
    for (const char* name : {"LC_ALL", "LANGUAGE"}) {
      const char* value = std::getenv(name);
      // Only the first Open of a test records a variable. A second one would otherwise store the
      // test's own value as the one to restore.
      if (!before_.count(name))
        before_[name] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    setenv("LC_ALL", locale, 1);
    setenv("LANGUAGE", language, 1);
    OpenCatalog();
  }

 private:
  // An empty optional stands for a variable that was not set, which TearDown must unset, since an
  // empty value is a different state.
  std::map<std::string, std::optional<std::string>> before_;
};

TEST_F(CatalogTest, GreekUnderLanguageElWithoutAGreekLocale) {
  Open("C.UTF-8", "el");
  EXPECT_STREQ(_("Try 'periodos --help'.\n"), "Δοκιμάστε «periodos --help».\n");
  EXPECT_STREQ(C_("summary column", "base"), "βάση");
  EXPECT_STREQ(P_("%d of %d", "%d of %d", 1), "%d κύκλος μήκους %d");
  EXPECT_STREQ(P_("%d of %d", "%d of %d", 2), "%d κύκλοι μήκους %d");
  EXPECT_STREQ(RadixMark(), ",");
}

// gettext ignores LANGUAGE when the message locale is "C", so each lookup falls back to the source
// text.
TEST_F(CatalogTest, EnglishUnderTheCLocaleWhateverLanguageSays) {
  Open("C", "el");
  EXPECT_STREQ(_("Try 'periodos --help'.\n"), "Try 'periodos --help'.\n");
  EXPECT_STREQ(C_("summary column", "base"), "base");
  EXPECT_STREQ(RadixMark(), ".");
}

TEST_F(CatalogTest, ATextWithoutATranslationIsItself) {
  Open("C.UTF-8", "el");
  // The lookup hands back the joined id of context and text when nothing is found. InContext
  // recognises that pointer and returns the bare text, so the context never shows.
  EXPECT_STREQ(C_("summary column", "no such text"), "no such text");
  EXPECT_STREQ(P_("no such text", "no such texts", 2), "no such texts");
}

// The Greek locale of an eight-bit encoding, made for the test when the system lacks it: its
// folder for LOCPATH, or "" when it cannot be made.
std::string EightBitGreekLocales() {
  char pattern[] = "/tmp/periodos_locales_XXXXXX";
  if (!mkdtemp(pattern)) return "";
  std::string folder = pattern;
  std::string command =
      "localedef -i el_GR -f ISO-8859-7 " + folder + "/el_GR.ISO-8859-7 > /dev/null 2>&1";
  return std::system(command.c_str()) == 0 ? folder : "";
}

TEST_F(CatalogTest, OnlyTheTextsOfAUtf8FileAreUtf8UnderAnEightBitLocale) {
  std::string folder = EightBitGreekLocales();
  if (folder.empty()) GTEST_SKIP() << "no el_GR.ISO-8859-7 locale, and none could be made";
  const char* before = std::getenv("LOCPATH");
  // LOCPATH has to be set before Open, since setlocale searches it for the locale's files.
  setenv("LOCPATH", folder.c_str(), 1);
  Open("el_GR.ISO-8859-7", "");
  const char* text = "Try 'periodos --help'.\n";
  const std::string iso_8859_7 = "\xc4\xef\xea\xe9\xec\xdc\xf3\xf4\xe5 \xabperiodos --help\xbb.\n";
  EXPECT_EQ(_(text), iso_8859_7);
  {
    // The inner block bounds the object's life: its destructor restores the encoding before the
    // last check.
    TextsInUtf8 utf8;
    EXPECT_EQ(_(text), std::string("Δοκιμάστε «periodos --help».\n"));
  }
  EXPECT_EQ(_(text), iso_8859_7);  // standard error keeps the locale's encoding
  if (before) {
    setenv("LOCPATH", before, 1);
  } else {
    unsetenv("LOCPATH");
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace periodos
