#include "driver/options.h"

#include <algorithm>

#include "driver/entry.h"
#include "engine/digits.h"
#include "output/result_file.h"
#include "system/catalog.h"
#include "system/formatted.h"

namespace periodos {

namespace {

constexpr ExerciseKind kKinds[] = {ExerciseKind::kDigits, ExerciseKind::kFraction,
                                   ExerciseKind::kOther};

struct LongOption {
  const char* name;
  char letter;  // the short option it stands for, or the option's own mark
  bool takes_value;
  bool has_short = true;
};

constexpr LongOption kLongOptions[] = {
    {"help", 'h', false},
    {"version", 'V', false},
    {"directory", 'C', true},
    {"summary", 's', false},
    {"greek", 'g', false, false},
    {"lesson", 'l', false},
    {"explain", 'e', true},
    {"base", 'b', true},
    {"format", 'F', true, false},
    {"force", 'f', false},
    {"worksheet", 'w', false},
    {"kinds", 'K', true, false},
    {"exercises", 'X', true, false},
    {"level", 'L', true, false},
    {"code", 'Q', true, false},
    {"variants", 'N', true, false},
    {"answer-bank", 'A', false, false},
};

// The option of the short form `letter`, or null.
const LongOption* ShortOption(char letter) {
  for (const LongOption& option : kLongOptions) {
    if (option.has_short && option.letter == letter) return &option;
  }
  return nullptr;
}

// The whole number from `first` to `last` that `text` writes, or 0.
int NumberIn(const std::string& text, int first, int last) {
  if (text.empty() || text.size() > 8) return 0;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  int value = std::stoi(text);
  return value >= first && value <= last ? value : 0;
}

// The fraction N/B that `text` writes, B from 2 to 9999 and N from 1 to B - 1; else 0/0.
Fraction FractionOf(const std::string& text) {
  size_t slash = text.find('/');
  if (slash == std::string::npos) return {};
  int denominator = NumberIn(text.substr(slash + 1), 2, kLargestDenominator);
  int numerator = NumberIn(text.substr(0, slash), 1, denominator - 1);
  if (!denominator || !numerator) return {};
  return {numerator, denominator};
}

// The bases that "10" or "2,6,10" names, each once; none when one of them is not from 2 to
// `last`.
std::vector<int> BasesOf(const std::string& text, int last) {
  std::vector<int> bases;
  for (size_t start = 0; start <= text.size();) {
    size_t comma = std::min(text.find(',', start), text.size());
    int base = NumberIn(text.substr(start, comma - start), kFirstBase, last);
    if (!base) return {};
    if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
    start = comma + 1;
  }
  return bases;
}

// The denominator that `text` writes, or 0 when it is not a whole number from 3 to 9999.
int DenominatorOf(const std::string& text) {
  return NumberIn(text, kSmallestDenominator, kLargestDenominator);
}

// The kinds that "digits,other" names, each once, into `kinds`; false when one is unknown.
bool KindsOf(const std::string& text, std::vector<ExerciseKind>* kinds) {
  kinds->clear();
  for (size_t start = 0; start <= text.size();) {
    size_t comma = std::min(text.find(',', start), text.size());
    std::string name = text.substr(start, comma - start);
    auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                              [&](ExerciseKind kind) { return name == KindName(kind); });
    if (known == std::end(kKinds)) return false;
    if (std::find(kinds->begin(), kinds->end(), *known) == kinds->end()) kinds->push_back(*known);
    start = comma + 1;
  }
  return true;
}

// The format that `name` names, into `format`; false for none.
bool FormatOf(const std::string& name, SummaryFormat* format) {
  static constexpr std::pair<const char*, SummaryFormat> kFormats[] = {
      {"table", SummaryFormat::kTable}, {"csv", SummaryFormat::kCsv}, {"tsv", SummaryFormat::kTsv}};
  for (const auto& [known, value] : kFormats) {
    if (name != known) continue;
    *format = value;
    return true;
  }
  return false;
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine Parse() {
    // On past a fault: --help and --version answer whatever else the line holds.
    for (index_ = 0; index_ < arguments_.size(); ++index_) {
      const std::string& argument = arguments_[index_];
      if (argument == "--") {
        options_ended_ = true;
      } else if (options_ended_ || argument == "-" || argument[0] != '-') {
        Operand(argument);
      } else if (argument[1] == '-') {
        Long(argument.substr(2));
      } else {
        Shorts(argument.substr(1));
      }
    }
    result_.options.mode = ChosenMode();
    return result_;
  }

 private:
  Mode ChosenMode() {
    if (help_ || version_) {
      result_.error.clear();
      return help_ ? Mode::kHelp : Mode::kVersion;
    }
    Options& options = result_.options;
    bool none = options.denominators.empty();
    if (summary_ + lesson_ + explain_ > 1) Error(_("--summary, --lesson and --explain go alone"));
    if (worksheet_ && summary_ + lesson_ + explain_) Error(_("--worksheet goes alone"));
    if (worksheet_ && !none) Error(_("--worksheet takes no denominators"));
    if (sheet_option_ && !worksheet_)
      Error(Formatted(_("%s is for --worksheet only"), sheet_option_));
    if (bases_given_) {
      options.bases = BasesOf(bases_text_, worksheet_ ? kLastTeachingBase : kLastBase);
      if (options.bases.empty() && worksheet_) {
        Error(Formatted(_("'%s' is not a base from 2 to 16, nor a list of them such as 2,8,16"),
                        bases_text_.c_str()));
      } else if (options.bases.empty()) {
        Error(Formatted(_("'%s' is not a base from 2 to 10, nor a list of them such as 2,6,10"),
                        bases_text_.c_str()));
      }
    }
    if (summary_ && none) Error(_("--summary needs at least one denominator"));
    if (lesson_ && none) Error(_("--lesson needs at least one denominator"));
    if (explain_ && !none) Error(_("--explain takes its fraction and no denominators"));
    if (format_given_ && !summary_) Error(_("--format is for --summary only"));
    if (options.force && (none || summary_ || lesson_ || explain_)) {
      Error(_("--force is for batch runs only"));
    }
    if (bases_given_ && !summary_ && !lesson_ && !explain_ && !worksheet_) {
      // The result files are written for all nine bases, always.
      Error(_("--base is for --summary, --lesson, --explain and --worksheet only"));
    }
    if (options.bases.empty()) {
      options.bases = explain_ || worksheet_ ? std::vector<int>{10} : AllBases();
    }
    options.worksheet.request.bases = options.bases;
    // Each variant adds two digits to the code, and must stay a code that can be given alone.
    if (options.worksheet.variants > 1 && options.worksheet.code.size() > kLongestCode - 2) {
      Error(_("the code of several variants has at most 30 letters and digits"));
    }
    if (worksheet_) return Mode::kWorksheet;
    if (summary_) return Mode::kSummary;
    if (lesson_) return Mode::kLesson;
    if (explain_) return Mode::kExplain;
    return none ? Mode::kInteractive : Mode::kBatch;
  }

  static std::vector<int> AllBases() {
    std::vector<int> bases;
    for (int base = kFirstBase; base <= kLastBase; ++base) bases.push_back(base);
    return bases;
  }

  void Operand(const std::string& argument) {
    int denominator = DenominatorOf(argument);
    if (!denominator) {
      Error(Formatted(_("'%s' is not a denominator from 3 to 9999"), argument.c_str()));
      return;
    }
    // Each denominator once, where it first appears: a second time would only find the
    // results of the first.
    std::vector<int>& denominators = result_.options.denominators;
    if (std::find(denominators.begin(), denominators.end(), denominator) == denominators.end()) {
      denominators.push_back(denominator);
    }
  }

  void Long(const std::string& text) {
    size_t equals = text.find('=');
    std::string name = text.substr(0, equals);
    const LongOption* found = nullptr;
    for (const LongOption& option : kLongOptions) {
      if (std::string(option.name).rfind(name, 0) != 0) continue;
      if (option.name == name || !found) {
        found = &option;
        if (option.name == name) break;
      } else {
        Error(Formatted(_("option '--%s' is ambiguous"), name.c_str()));
        return;
      }
    }
    if (!found) return Error(Formatted(_("unrecognized option '--%s'"), name.c_str()));
    if (!found->takes_value) {
      if (equals != std::string::npos) {
        return Error(Formatted(_("option '--%s' doesn't allow an argument"), found->name));
      }
      return Apply(found->letter, "");
    }
    if (equals != std::string::npos) return Apply(found->letter, text.substr(equals + 1));
    if (index_ + 1 >= arguments_.size()) {
      return Error(Formatted(_("option '--%s' requires an argument"), found->name));
    }
    Apply(found->letter, arguments_[++index_]);
  }

  void Shorts(const std::string& letters) {
    for (size_t i = 0; i < letters.size() && result_.error.empty(); ++i) {
      char letter = letters[i];
      const LongOption* option = ShortOption(letter);
      if (!option) return Error(Formatted(_("invalid option -- '%c'"), letter));
      if (!option->takes_value) {
        Apply(letter, "");
        continue;
      }
      // The value is the rest of this argument, or else the next one.
      if (i + 1 < letters.size()) return Apply(letter, letters.substr(i + 1));
      if (index_ + 1 >= arguments_.size()) {
        return Error(Formatted(_("option requires an argument -- '%c'"), letter));
      }
      return Apply(letter, arguments_[++index_]);
    }
  }

  void Apply(char letter, const std::string& value) {
    Options& options = result_.options;
    switch (letter) {
      case 'h':
        help_ = true;
        break;
      case 'V':
        version_ = true;
        break;
      case 's':
        summary_ = true;
        break;
      case 'g':
        options.greek = true;
        break;
      case 'f':
        options.force = true;
        break;
      case 'l':
        lesson_ = true;
        break;
      case 'e':
        explain_ = true;
        options.explained = FractionOf(value);
        if (!options.explained.denominator) {
          Error(
              Formatted(_("'%s' is not a fraction N/B with B from 2 to 9999 and N from 1 to B - 1"),
                        value.c_str()));
        }
        break;
      case 'b':
        // Read once the mode is known, which decides the largest base.
        bases_given_ = true;
        bases_text_ = value;
        break;
      case 'w':
        worksheet_ = true;
        break;
      case 'F':
        format_given_ = true;
        if (!FormatOf(value, &options.format)) {
          Error(Formatted(_("'%s' is not a format of the summary: table, csv or tsv"),
                          value.c_str()));
        }
        break;
      case 'C':
        if (value.empty()) return Error(_("the directory name is empty"));
        options.directory = value;
        break;
      default:
        SheetOption(letter, value);
    }
  }

  // The options of --worksheet alone.
  void SheetOption(char letter, const std::string& value) {
    WorksheetOptions& sheet = result_.options.worksheet;
    switch (letter) {
      case 'K':
        sheet_option_ = "--kinds";
        if (!KindsOf(value, &sheet.request.kinds)) {
          Error(Formatted(_("'%s' is not a list of the kinds digits, fraction and other"),
                          value.c_str()));
        }
        break;
      case 'X':
        sheet_option_ = "--exercises";
        sheet.request.exercises = NumberIn(value, 1, 60);
        if (!sheet.request.exercises) {
          Error(Formatted(_("'%s' is not a number of exercises from 1 to 60"), value.c_str()));
        }
        break;
      case 'L':
        sheet_option_ = "--level";
        sheet.request.level = NumberIn(value, kFirstLevel, kLastLevel);
        if (!sheet.request.level)
          Error(Formatted(_("'%s' is not a level: 1, 2 or 3"), value.c_str()));
        break;
      case 'Q':
        sheet_option_ = "--code";
        sheet.code = value;
        if (!GoodCode(value)) {
          Error(Formatted(_("'%s' is not a code of 1 to 32 letters and digits"), value.c_str()));
        }
        break;
      case 'N':
        sheet_option_ = "--variants";
        sheet.variants = NumberIn(value, 1, 60);
        if (!sheet.variants) {
          Error(Formatted(_("'%s' is not a number of variants from 1 to 60"), value.c_str()));
        }
        break;
      case 'A':
        sheet_option_ = "--answer-bank";
        sheet.answer_bank = true;
        break;
    }
  }

  void Error(const std::string& message) {
    if (result_.error.empty()) result_.error = message;
  }

  const std::vector<std::string>& arguments_;
  size_t index_ = 0;
  bool options_ended_ = false;
  bool help_ = false;
  bool version_ = false;
  bool summary_ = false;
  bool format_given_ = false;
  bool lesson_ = false;
  bool explain_ = false;
  bool worksheet_ = false;
  const char* sheet_option_ = nullptr;  // one of the options of --worksheet, when given
  bool bases_given_ = false;
  std::string bases_text_;
  ParsedCommandLine result_;
};

}  // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Parser(arguments).Parse();
}

std::string UsageText() {
  return std::string(_("Usage: periodos [OPTION]... [DENOMINATOR]...\n"
                       "  or:  periodos --explain=N/B [--base=BASES]\n"
                       "  or:  periodos --worksheet [--code=CODE] [--level=L] [OPTION]...\n")) +
         _("Expand every fraction n/B, n = 1 to B - 1, in the bases 2 to 10 by long division,\n"
           "up to one full period, and write one result file per base (0941_07.txt for\n"
           "B = 941, base 7).\n") +
         "\n" +
         // TRANSLATORS: a translation may add where the screens' texts are in the script of
         // its language: they are Greek in Latin letters, and in Greek script with --greek.
         _("With no DENOMINATOR, the interactive program: its screens ask for B.\n"
           "With DENOMINATORs (whole numbers from 3 to 9999), a batch run writes the nine\n"
           "files of each one, without screens or questions.\n") +
         "\n" +
         // TRANSLATORS: keep the descriptions in one column, and the lines within 79
         // characters.
         _("  -C, --directory=DIR  read and write the result files in DIR\n"
           "  -f, --force          a batch run replaces the results already present\n"
           "  -s, --summary        print a table of the periods of each denominator\n"
           "                       instead of writing files\n"
           "      --format=FORMAT  the summary as a table (table), or as rows for a\n"
           "                       spreadsheet (csv, tsv)\n"
           "  -l, --lesson         write a lesson page for each denominator instead\n"
           "                       (0007.html for 7), with the long division of 1/B\n"
           "                       step by step, the wheel of remainders and every n/B\n"
           "  -e, --explain=N/B    show the long division of N/B step by step\n"
           "                       (B from 2 to 9999)\n"
           "  -w, --worksheet      write worksheets of exercises with their keys into\n"
           "                       worksheet-CODE.html\n"
           "      --kinds=LIST     the kinds of exercise: digits, fraction, other (all)\n"
           "      --exercises=N    exercises on a sheet, 1 to 60 (10)\n"
           "      --level=L        how hard: 1, 2 or 3 (1)\n"
           "      --code=CODE      the sheet's code, letters and digits; a fresh one if not\n"
           "                       given: the same code and options give the same page\n"
           "      --variants=K     K sheets in one page, each with its own code (1 to 60)\n"
           "      --answer-bank    the answers in a shuffled order at the end of each sheet\n"
           "  -b, --base=BASES     the base (10) or bases (2,6,10) of --explain, --lesson,\n"
           "                       --summary and --worksheet; all nine unless given, 10 for\n"
           "                       --explain and --worksheet, which go up to 16\n"
           "      --greek          show the screens in Greek script\n"
           "  -h, --help           show this help and exit\n"
           "  -V, --version        show the version and exit\n") +
         "\n" +
         _("Exit status: 0 done; 1 a file operation failed, or results were already present;\n"
           "2 the piped input ended; 64 a wrong command line; 128+N ended by signal N.\n"
           "See periodos(1).\n");
}

}  // namespace periodos
