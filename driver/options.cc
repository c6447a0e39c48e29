/*
 * Turns the arguments into options, a mode and at most one fault. A first pass sorts each argument
 * into an operand, a long option or a group of short ones; both option forms end in the same step,
 * which notes the option's letter and stores its value. Once the line is read, the noted letters
 * and the operands choose a row of the mode table, whose rules then judge the line and supply the
 * default bases. The text of --help stands at the end and repeats in words the limits that the
 * parser enforces.
 */
#include "driver/options.h"

#include <algorithm>
#include <cstring>

#include "driver/modes.h"
#include "engine/ranges.h"
#include "system/catalog.h"
#include "system/escaped.h"
#include "system/formatted.h"

namespace periodos {

namespace {

// The options that ask for no mode.
constexpr OptionName kOtherOptions[] = {
    {"directory", 'C', true},
    {"greek", 'g', false, false},
    {"base", 'b', true},
    {"format", 't', true, false},
    {"force", 'f', false},
    {"kinds", 'K', true, false},
    {"exercises", 'X', true, false},
    {"level", 'L', true, false},
    {"code", 'Q', true, false},
    {"variants", 'N', true, false},
    {"answer-bank", 'A', false, false},
};

// The options that only some modes take, in the order their faults are told, and what a
// command line that gives one to another mode is told.
constexpr std::pair<char, const char*> kModeOptions[] = {
    {'t', N_("--format is for --summary only")},
    {'f', N_("--force is for batch runs only")},
    // The result files are written for all nine bases, always.
    {'b', N_("--base is for --summary, --lesson, --explain, --fraction and --worksheet only")},
    {'K', N_("--kinds is for --worksheet only")},
    {'X', N_("--exercises is for --worksheet only")},
    {'L', N_("--level is for --worksheet only")},
    {'Q', N_("--code is for --worksheet only")},
    {'N', N_("--variants is for --worksheet only")},
    {'A', N_("--answer-bank is for --worksheet only")},
};

// The kinds that --kinds can name: one left out here would be refused as unknown.
constexpr ExerciseKind kKinds[] = {ExerciseKind::kDigits, ExerciseKind::kFraction,
                                   ExerciseKind::kOther};

// Every option: those of the modes, then the others.
const std::vector<OptionName>& AllOptions() {
  // Built on the first call and not changed afterwards. ShortOption and Long hand out pointers
  // into this vector, and a later insertion could leave them dangling.
  static const std::vector<OptionName> options = [] {
    std::vector<OptionName> all;
    for (const ModeRow& row : Modes()) {
      if (row.option.name) all.push_back(row.option);
    }
    all.insert(all.end(), std::begin(kOtherOptions), std::end(kOtherOptions));
    return all;
  }();
  return options;
}

// The option of the short form `letter`, or null.
const OptionName* ShortOption(char letter) {
  for (const OptionName& option : AllOptions()) {
    // An option without a short form still has a letter, as its mark inside the parser. Skipping
    // it here makes -g an invalid option, while --greek works.
    if (option.has_short && option.letter == letter) return &option;
  }
  return nullptr;
}

// The whole number from `first` to `last` that `text` writes, or 0.
int NumberIn(const std::string& text, int first, int last) {
  // Eight digits at most, so the largest value is 99999999, which a 32-bit int holds and std::stoi
  // reads without throwing. Leading zeros count towards the eight: 0007 is 7, but 000000007 is
  // refused.
  if (text.empty() || text.size() > 8) return 0;
  // std::stoi alone would take leading spaces, a sign, or digits followed by other characters;
  // this test refuses them all.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return 0;
  }
  int value = std::stoi(text);
  // As 0 means refused, callers need a `first` of at least 1.
  return value >= first && value <= last ? value : 0;
}

// The fraction N/B that `text` writes, B from 2 to 9999 and N from 1 to kLargestNumerator; else
// 0/0.
Fraction FractionOf(const std::string& text) {
  // Cut at the first slash: 1/2/3 leaves 2/3 as the denominator, which NumberIn refuses for its
  // slash.
  size_t slash = text.find('/');
  if (slash == std::string::npos) return {};
  int denominator = NumberIn(text.substr(slash + 1), 2, kLargestDenominator);
  int numerator = NumberIn(text.substr(0, slash), 1, kLargestNumerator);
  // One bad half voids the whole fraction, so the caller can test the denominator alone. The
  // halves are not compared with each other: 7/3 is accepted.
  if (!denominator || !numerator) return {};
  return {numerator, denominator};
}

// The bases that "10" or "2,6,10" names, each once; none when one of them is not from 2 to 16.
std::vector<int> BasesOf(const std::string& text) {
  std::vector<int> bases;
  // The end itself is included so that an empty last piece is seen: in "2," the second round
  // starts at 2, the size of the text, reads an empty number and refuses the list. An empty text
  // is refused in the same way.
  for (size_t start = 0; start <= text.size();) {
    // Without a further comma, find gives npos; the size takes its place, so that comma + 1 ends
    // the loop instead of wrapping round to 0.
    size_t comma = std::min(text.find(',', start), text.size());
    int base = NumberIn(text.substr(start, comma - start), kFirstTeachingBase, kLastTeachingBase);
    if (!base) return {};
    // The bases stay in the order they are written: 10,2,10 gives 10 and 2.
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
  // Emptied first, so that a second --kinds replaces the list of the first. After a false return
  // the list may hold the kinds read before the unknown one.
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
  // An unknown name leaves `format` as it was.
  for (const auto& [known, value] : kFormats) {
    if (name != known) continue;
    *format = value;
    return true;
  }
  return false;
}

// Reads one command line. It keeps a reference to the arguments, which must outlive it, and it
// gathers letters, operands and the fault as it goes, so each line needs a new Parser. The
// position in the arguments is a member because an option may take the next argument as its value
// and move past it.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine Parse() {
    // On past a fault: --help and --version answer whatever else the line holds.
    for (index_ = 0; index_ < arguments_.size(); ++index_) {
      const std::string& argument = arguments_[index_];
      // The order of these tests matters. An empty argument is an operand, since its first
      // character reads as the terminating null, and it is then refused as a denominator. The
      // tests before the last two branches leave them an argument that starts with a dash and has
      // at least one more character.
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
    // The mode waits for the end of the line, since options may follow the operands and both have
    // a say in it.
    result_.options.mode = ChosenMode();
    return result_;
  }

 private:
  bool Given(char letter) const { return given_.find(letter) != std::string::npos; }

  // The mode that the options ask for, or else the one that the operands choose, with the
  // faults of the line against the rules of its row.
  Mode ChosenMode() {
    // A text mode is looked for first and ends the choice at once: the fault noted so far is
    // dropped, and no rule about operands, options or bases is applied. The order of the rows
    // decides between two text modes.
    for (const ModeRow& row : Modes()) {
      if (!std::holds_alternative<TextRunner>(row.run) || !Given(row.option.letter)) continue;
      result_.wrong = false;
      result_.error.clear();
      return row.mode;
    }
    Options& options = result_.options;
    bool none = options.denominators.empty();
    const ModeRow* chosen = nullptr;
    // The loop goes over the rows and not over the letters given, so --summary twice is no
    // conflict, while --summary with --lesson is. The first row found stays chosen.
    for (const ModeRow& row : Modes()) {
      if (!row.option.name || !Given(row.option.letter)) continue;
      if (chosen) Error(_("--summary, --lesson, --explain, --fraction and --worksheet go alone"));
      if (!chosen) chosen = &row;
    }
    // With no mode option, the operands choose between the two rows without a name. With no
    // denominators `none` is true and the row that takes none is chosen; with some, the row that
    // takes them. The table must keep both rows, because `chosen` is used below without a test for
    // null.
    for (const ModeRow& row : Modes()) {
      if (!chosen && !row.option.name && row.takes_denominators != none) chosen = &row;
    }
    // Equality is the broken rule: the mode needs denominators and there are none, or it takes
    // none and there are some. With --explain=1/7 941 both sides are false, and the line is
    // refused. A row that the operands chose cannot match here, so its null error is not used.
    if (chosen->takes_denominators == none) Error(_(chosen->denominators_error));
    // An option is refused when its letter is missing from the row's `accepts`: a batch run
    // accepts only f, so --base=7 with 941 is a fault. If several options are misplaced, the order
    // of kModeOptions decides which one is told.
    for (const auto& [letter, error] : kModeOptions) {
      if (Given(letter) && !std::strchr(chosen->accepts, letter)) Error(_(error));
    }
    // The row's range is used only when the list is empty. A --base that could not be read leaves
    // it empty too, but its fault is already noted.
    if (options.bases.empty()) {
      for (int base = chosen->first_base; base <= chosen->last_base; ++base) {
        options.bases.push_back(base);
      }
    }
    std::string fault;
    // The row's own check comes last because it reads the bases filled in just above, and it runs
    // only on a line without a fault.
    if (chosen->check && !result_.wrong && !chosen->check(options, &fault)) Error(fault);
    return chosen->mode;
  }

  void Operand(const std::string& argument) {
    // Compared as numbers and not as text, so 7 and 0007 are the same denominator.
    int denominator = DenominatorOf(argument);
    if (!denominator) {
      Error(Formatted(_("'%s' is not a denominator from 3 to 9999"), Escaped(argument).c_str()));
      return;
    }
    // Each denominator once, where it first appears: a second time would only find the
    // results of the first.
    std::vector<int>& denominators = result_.options.denominators;
    if (std::find(denominators.begin(), denominators.end(), denominator) == denominators.end()) {
      denominators.push_back(denominator);
    }
  }

  // `text` is the argument without its two dashes. A name may be cut short as long as one option
  // alone begins that way: --su is --summary, but --le could be --lesson or --level and is
  // refused.
  void Long(const std::string& text) {
    size_t equals = text.find('=');
    std::string name = text.substr(0, equals);
    const OptionName* found = nullptr;
    for (const OptionName& option : AllOptions()) {
      // rfind from position 0 can match only at the start, so this asks whether the option's name
      // begins with `name`.
      if (std::string(option.name).rfind(name, 0) != 0) continue;
      // The full name wins over an earlier option that merely begins with it, and ends the search.
      if (option.name == name || !found) {
        found = &option;
        if (option.name == name) break;
      } else {
        Error(Formatted(_("option '--%s' is ambiguous"), Escaped(name).c_str()));
        return;
      }
    }
    if (!found) return Error(Formatted(_("unrecognized option '--%s'"), Escaped(name).c_str()));
    if (!found->takes_value) {
      if (equals != std::string::npos) {
        return Error(Formatted(_("option '--%s' doesn't allow an argument"), found->name));
      }
      return Apply(found->letter, "");
    }
    // An empty value after the equals sign counts as given, and it is left to Apply to judge.
    if (equals != std::string::npos) return Apply(found->letter, text.substr(equals + 1));
    if (index_ + 1 >= arguments_.size()) {
      return Error(Formatted(_("option '--%s' requires an argument"), found->name));
    }
    // The index moves on to the value, so that Parse does not read it again as an argument. It is
    // taken whatever it looks like: --directory --force names a directory called --force.
    Apply(found->letter, arguments_[++index_]);
  }

  // Reads the letters after a single dash. Those without a value are applied one after the other;
  // the first that takes a value ends the group, so in -sC DIR the s is applied and C takes DIR.
  void Shorts(const std::string& letters) {
    for (size_t i = 0; i < letters.size() && !result_.wrong; ++i) {
      char letter = letters[i];
      const OptionName* option = ShortOption(letter);
      if (!option) {
        return Error(
            Formatted(_("invalid option -- '%s'"), Escaped(std::string(1, letter)).c_str()));
      }
      if (!option->takes_value) {
        Apply(letter, "");
        continue;
      }
      // The value is the rest of this argument, or else the next one.
      if (i + 1 < letters.size()) return Apply(letter, letters.substr(i + 1));
      if (index_ + 1 >= arguments_.size()) {
        return Error(Formatted(_("option requires an argument -- '%s'"),
                               Escaped(std::string(1, letter)).c_str()));
      }
      return Apply(letter, arguments_[++index_]);
    }
  }

  // Stores the value of one option, whichever form it was written in. The letter is noted before
  // the value is read, so ChosenMode counts an option even when its value is wrong. An option
  // given again replaces its earlier value.
  void Apply(char letter, const std::string& value) {
    Options& options = result_.options;
    given_ += letter;
    switch (letter) {
      case 'g':
        options.greek = true;
        break;
      case 'f':
        options.force = true;
        break;
      case 'e':
        options.explained = FractionOf(value);
        if (!options.explained.denominator) {
          Error(Formatted(_("'%s' is not a fraction N/B with B from 2 to 9999 and N from 1 to "
                            "99999999"),
                          Escaped(value).c_str()));
        }
        break;
      case 'b':
        options.bases = BasesOf(value);
        // BasesOf gives an empty list for a fault, as a list that reads well names at least one
        // base.
        if (options.bases.empty()) {
          Error(Formatted(_("'%s' is not a base from 2 to 16, nor a list of them such as 2,6,10"),
                          Escaped(value).c_str()));
        }
        break;
      case 'F':
        // Kept as text for now: --base may still follow on the line, and the digits mean nothing
        // until the base is known. The check of the --fraction row reads it.
        result_.options.written = value;
        break;
      case 't':
        if (!FormatOf(value, &options.format)) {
          Error(Formatted(_("'%s' is not a format of the summary: table, csv or tsv"),
                          Escaped(value).c_str()));
        }
        break;
      case 'C':
        // An empty name is refused because an empty `directory` already stands for the option not
        // being given.
        if (value.empty()) return Error(_("the directory name is empty"));
        options.directory = value;
        break;
      default:
        // The mode options without a value, such as s or l, come through here as well and match no
        // case there: their noted letter is all that ChosenMode needs.
        SheetOption(letter, value);
    }
  }

  // The options of --worksheet alone.
  void SheetOption(char letter, const std::string& value) {
    WorksheetOptions& sheet = result_.options.worksheet;
    switch (letter) {
      case 'K':
        if (!KindsOf(value, &sheet.request.kinds)) {
          Error(Formatted(_("'%s' is not a list of the kinds digits, fraction and other"),
                          Escaped(value).c_str()));
        }
        break;
      case 'X':
        // A refused number is stored as 0, and the fault then stops the line from being accepted.
        // The message spells out the upper limit while the test takes it from kMostExercises, so
        // the two must change together.
        sheet.request.exercises = NumberIn(value, 1, kMostExercises);
        if (!sheet.request.exercises) {
          Error(Formatted(_("'%s' is not a number of exercises from 1 to 60"),
                          Escaped(value).c_str()));
        }
        break;
      case 'L':
        sheet.request.level = NumberIn(value, kFirstLevel, kLastLevel);
        if (!sheet.request.level) {
          Error(Formatted(_("'%s' is not a level: 1, 2 or 3"), Escaped(value).c_str()));
        }
        break;
      case 'Q':
        // Stored before it is tested; a code that GoodCode refuses makes the whole line wrong.
        sheet.code = value;
        if (!GoodCode(value)) {
          Error(Formatted(_("'%s' is not a code of 1 to 32 letters and digits"),
                          Escaped(value).c_str()));
        }
        break;
      case 'N':
        sheet.variants = NumberIn(value, 1, kMostVariants);
        if (!sheet.variants) {
          Error(Formatted(_("'%s' is not a number of variants from 1 to 60"),
                          Escaped(value).c_str()));
        }
        break;
      case 'A':
        sheet.answer_bank = true;
        break;
    }
  }

  void Error(const std::string& message) {
    // The first fault is the one told.
    if (result_.wrong) return;
    result_.wrong = true;
    result_.error = message;
  }

  const std::vector<std::string>& arguments_;
  size_t index_ = 0;
  bool options_ended_ = false;
  std::string given_;  // the letters of the options given
  ParsedCommandLine result_;
};

}  // namespace

// Each call makes its own Parser, so nothing carries over from one command line to the next.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  return Parser(arguments).Parse();
}

// Built from pieces that are translated one by one, so a change to one paragraph leaves the
// translations of the others in use. The first piece is made a std::string because two plain
// character pointers cannot be added. The ranges and defaults are written out in the text, so a
// changed limit or default has to be changed here too.
std::string UsageText() {
  return std::string(_("Usage: periodos [OPTION]... [DENOMINATOR]...\n"
                       "  or:  periodos --explain=N/B [--base=BASES]\n"
                       "  or:  periodos --fraction=EXPANSION [--base=BASE]\n"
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
           "  -e, --explain=N/B    show the long division of N/B step by step, as in a\n"
           "                       table and on the board (N from 1, B from 2 to 9999)\n"
           "  -F, --fraction=EXPANSION  work out the fraction of an expansion written as\n"
           "                       periodos writes it, 0.29(54) or 2,(8), step by step\n"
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
           "                       --summary and --worksheet, from 2 to 16 (digits A to F);\n"
           "                       all nine unless given, 10 for --explain and --worksheet;\n"
           "                       one for --fraction\n"
           "      --greek          show the screens in Greek script\n"
           "  -h, --help           show this help and exit\n"
           "  -V, --version        show the version and exit\n") +
         "\n" +
         _("Exit status: 0 done; 1 a file operation failed, or results were already present;\n"
           "2 the piped input ended; 64 a wrong command line; 128+N ended by signal N.\n"
           "See periodos(1).\n");
}

}  // namespace periodos
