/*
 * Draws the title, theory and instruction screens on a Console, each one starting from a cleared
 * screen. The title and the theory end in a wait for Enter, while the instructions return at once
 * with the cursor below their last line. Rows follow from cursor moves and counted line ends, so
 * an EndLine more or less shifts what comes after it.
 */
#include "driver/screens.h"

#include <cmath>
#include <string>

#include "driver/settings.h"
#include "system/format.h"

namespace periodos {

namespace {

// Twenty-two entries, the last two empty, so that the prompt comes on row 23. The ninth is 79
// characters long and just fits its row.
constexpr const char* kTheoryLines[] = {
    "KAue klAsma metatrEpetai monosHmanta se seirA (periodikO ariumO).",
    "",
    "LIga lOgia apO th uevrIa...",
    "",
    "1. DEKADIKo SySTHMA ARiUMHSHS:",
    "To klAsma 1/2 isoYtai me 5/10.",
    "To klAsma, loipOn, 1/2 to paristAnoyme me 0,5 (termatizOmenos ariumOs).",
    "To klAsma 1/3 isoYtai me to Auroisma 3/10 + 3/100 + 3/1000 + ...",
    "Gi' aytO to klAsma 1/3 to grAfoyme 0,3333... (periodikOs ariumOs me perIodo 3).",
    "To klAsma 1/11 isoYtai me 0/10 + 9/100 + 0/1000 + 9/10000 + ...",
    "EpomEnvs 1/11 = 0,090909... (periodikOs ariumOs me perIodo 09).",
    "KAue termatizOmenos ariumOs mporeI na uevrhueI periodikOs me periodo 0",
    "",
    "2. EJADIKo SySTHMA ARiUMHSHS:",
    "To klAsma 1/2 isoYtai me 3/6.",
    "To klAsma, loipOn, 1/2 to paristAnoyme me 0,3 (termatizOmenos ariumOs).",
    "To klAsma 1/3 isoYtai me 2/6",
    "Gi' aytO to klAsma 1/3 to grAfoyme 0,2",
    "To klAsma 1/5 isoYtai me to Auroisma 1/6 + 1/36 + 1/216 + ...",
    "EpomEnvs 1/5 = 0,111... (periodikOs ariumOs me perIodo 1).",
    "",
    "",
};

// Sixteen entries: the closing word goes on row 17 and the cursor rests on row 18.
constexpr const char* kInstructionLines[] = {
    "TROPh TVN KLASMaTVN n/B, oPOY n=1,2,3,... SE PERIODIKo ARIUMo.",
    "",
    "TO PRoGRAMMA DOYLEyEI SE oLA TA SYSThMATA ARiUMHSHS ME BaSH 2,3,...,9,10",
    "",
    "OLOI OI ARIUMOi EISaGONTAI ME TH DEKADIKh TOYS MORFh.",
    "",
    "AN DvSOYME GIA PARaDEIGMA B=941 KAI BaSH=7 TA EJAGoMENA UA BRiSKONTAI",
    "STO ARXEiO ME oNOMA 0941_07.txt",
    "",
    "AN DvSOYME B=941 KAI BaSH=10 TA EJAGoMENA UA BRiSKONTAI",
    "STO ARXEiO ME oNOMA 0941_10.txt",
    "",
    "EpeidH to prOgramma den Exei elegxueI plHrvs Isvs na bgAzei kApoia",
    "esfalmEna apotelEsmata se merikEs periptVseis.",
    "An me kApoioys ariumoYs poy ua dVsete diapistVsete esfalmEna apotelEsmata",
    "parakalV na moy steIlete me email to arxeIo apotelesmAtvn.",
};

constexpr int kTitleIndent = 48;

// Each line and its line end; an empty one leaves an empty row.
template <size_t N>
void PrintLines(Console& console, const char* const (&lines)[N]) {
  for (const char* line : lines) {
    if (*line) console.PrintText(line);
    console.EndLine();
  }
}

void PrintIndented(Console& console, int spaces, const char* text) {
  console.PrintText(std::string(spaces, ' ') + text);
  console.EndLine();
}

}  // namespace

// Half of what 80 columns leave, rounded down: 29 leaves 51, halved 25.5, less 0.5 is 25, while 28
// gives 26 exactly. Below zero it still goes down: 81 gives -0.5, then -1. RoundHalfEven therefore
// has no half left to decide.
int CreditColumn(int length) {
  float column = static_cast<float>(length);
  column = 80 - column;
  column = column / 2;
  if (std::floor(column) != column) column -= 0.5f;
  return static_cast<int>(RoundHalfEven(column));
}

void TitleScreen(Console& console) {
  console.ClearScreen();
  console.MoveCursor(4, 1);
  console.PrintText("ELLHNIKo ALFaBHTO: ABGDEZHUIKLMNJOPRSTYFXCV");
  console.EndLine();
  console.EndLine();
  PrintIndented(console, 8, "METATROPh KLaSMATOS ME oROYS FYSIKOyS SE");
  for (const char* text :
       {"DYADIKh,", "TRIADIKh,", "TETRADIKh,", "...", "...", "...", "DEKADIKh SEIRA"}) {
    PrintIndented(console, kTitleIndent, text);
  }
  int credit_column = CreditColumn(static_cast<int>(std::string(kCreditLine).size()));
  console.MoveCursor(16, 1);
  // The blanks fill row 16 up to column 79, and the two line ends bring the credit to row 18.
  console.PrintText(console.RepeatChar(79, " "));
  console.EndLine();
  console.EndLine();
  console.TabToColumn(credit_column);
  console.PrintText(kCreditLine);
  console.EndLine();
  // The label takes columns 26 to 33, so an address of 47 characters ends in column 80.
  console.TabToColumn(26);
  console.PrintText("email:  ");
  console.PrintText(kContactAddress);
  console.EndLine();
  console.EndLine();
  // With false the prompt stands as written; TheoryPage passes true and gets a question mark
  // behind its own.
  console.WaitForEnter(std::string(24, ' ') + "PatHste <ENTER> gia synExish ", false);
}

void TheoryPage(Console& console, Expander& expander) {
  console.ClearScreen();
  PrintLines(console, kTheoryLines);
  expander.ClearRemainderTable();
  console.WaitForEnter("PAthse ENTER gia synExish ", true);
}

void InstructionPage(Console& console) {
  console.ClearScreen();
  PrintLines(console, kInstructionLines);
  PrintIndented(console, 59, "EyxaristV");
}

}  // namespace periodos
