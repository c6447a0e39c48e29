/*
 * Holds the Greek form of the screens' texts and answers, for a text about to be printed, which
 * Greek letter goes over each of its characters. The constructor turns the table into a map from
 * the Latin text to a string of 16-bit letters, where 0 means that the character stays as written.
 * LettersOf trims the spaces around a text, looks up the rest as a whole and shifts the letters
 * back to where the text began. Since the match is exact, a text changed on a screen must be
 * changed in the table too, or it stays in Latin letters.
 */
#include "driver/greek_texts.h"

#include "system/utf8.h"

namespace periodos {

namespace {

// Each text as the screens print it, without the spaces around it, and its Greek form. The
// formulas (n/B, B=941), the keys (ENTER), "email", digits and file names stay as they are.
constexpr GreekText kGreekTexts[] = {
    // The title screen.
    {"ELLHNIKo ALFaBHTO: ABGDEZHUIKLMNJOPRSTYFXCV", "ΕΛΛΗΝΙΚΟ ΑΛΦΑΒΗΤΟ: ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
    {"METATROPh KLaSMATOS ME oROYS FYSIKOyS SE", "ΜΕΤΑΤΡΟΠΗ ΚΛΑΣΜΑΤΟΣ ΜΕ ΟΡΟΥΣ ΦΥΣΙΚΟΥΣ ΣΕ"},
    {"DYADIKh,", "ΔΥΑΔΙΚΗ,"},
    {"TRIADIKh,", "ΤΡΙΑΔΙΚΗ,"},
    {"TETRADIKh,", "ΤΕΤΡΑΔΙΚΗ,"},
    {"DEKADIKh SEIRA", "ΔΕΚΑΔΙΚΗ ΣΕΙΡΑ"},
    {"periodos - periodikoI ariumoI", "περίοδος - περιοδικοί αριθμοί"},
    {"PatHste <ENTER> gia synExish", "Πατήστε <ENTER> για συνέχιση"},
    // The theory page.
    {"KAue klAsma metatrEpetai monosHmanta se seirA (periodikO ariumO).",
     "Κάθε κλάσμα μετατρέπεται μονοσήμαντα σε σειρά (περιοδικό αριθμό)."},
    {"LIga lOgia apO th uevrIa...", "Λίγα λόγια από τη θεωρία..."},
    {"1. DEKADIKo SySTHMA ARiUMHSHS:", "1. ΔΕΚΑΔΙΚΟ ΣΥΣΤΗΜΑ ΑΡΙΘΜΗΣΗΣ:"},
    {"To klAsma 1/2 isoYtai me 5/10.", "Το κλάσμα 1/2 ισούται με 5/10."},
    {"To klAsma, loipOn, 1/2 to paristAnoyme me 0,5 (termatizOmenos ariumOs).",
     "Το κλάσμα, λοιπόν, 1/2 το παριστάνουμε με 0,5 (τερματιζόμενος αριθμός)."},
    {"To klAsma 1/3 isoYtai me to Auroisma 3/10 + 3/100 + 3/1000 + ...",
     "Το κλάσμα 1/3 ισούται με το άθροισμα 3/10 + 3/100 + 3/1000 + ..."},
    {"Gi' aytO to klAsma 1/3 to grAfoyme 0,3333... (periodikOs ariumOs me perIodo 3).",
     "Γι' αυτό το κλάσμα 1/3 το γράφουμε 0,3333... (περιοδικός αριθμός με περίοδο 3)."},
    {"To klAsma 1/11 isoYtai me 0/10 + 9/100 + 0/1000 + 9/10000 + ...",
     "Το κλάσμα 1/11 ισούται με 0/10 + 9/100 + 0/1000 + 9/10000 + ..."},
    {"EpomEnvs 1/11 = 0,090909... (periodikOs ariumOs me perIodo 09).",
     "Επομένως 1/11 = 0,090909... (περιοδικός αριθμός με περίοδο 09)."},
    {"KAue termatizOmenos ariumOs mporeI na uevrhueI periodikOs me periodo 0",
     "Κάθε τερματιζόμενος αριθμός μπορεί να θεωρηθεί περιοδικός με περίοδο 0"},
    {"2. EJADIKo SySTHMA ARiUMHSHS:", "2. ΕΞΑΔΙΚΟ ΣΥΣΤΗΜΑ ΑΡΙΘΜΗΣΗΣ:"},
    {"To klAsma 1/2 isoYtai me 3/6.", "Το κλάσμα 1/2 ισούται με 3/6."},
    {"To klAsma, loipOn, 1/2 to paristAnoyme me 0,3 (termatizOmenos ariumOs).",
     "Το κλάσμα, λοιπόν, 1/2 το παριστάνουμε με 0,3 (τερματιζόμενος αριθμός)."},
    {"To klAsma 1/3 isoYtai me 2/6", "Το κλάσμα 1/3 ισούται με 2/6"},
    {"Gi' aytO to klAsma 1/3 to grAfoyme 0,2", "Γι' αυτό το κλάσμα 1/3 το γράφουμε 0,2"},
    {"To klAsma 1/5 isoYtai me to Auroisma 1/6 + 1/36 + 1/216 + ...",
     "Το κλάσμα 1/5 ισούται με το άθροισμα 1/6 + 1/36 + 1/216 + ..."},
    {"EpomEnvs 1/5 = 0,111... (periodikOs ariumOs me perIodo 1).",
     "Επομένως 1/5 = 0,111... (περιοδικός αριθμός με περίοδο 1)."},
    {"PAthse ENTER gia synExish", "Πάτησε ENTER για συνέχιση"},
    {"?", ";"},
    // The instruction page and the entry.
    {"TROPh TVN KLASMaTVN n/B, oPOY n=1,2,3,... SE PERIODIKo ARIUMo.",
     "ΤΡΟΠΗ ΤΩΝ ΚΛΑΣΜΑΤΩΝ n/B, ΟΠΟΥ n=1,2,3,... ΣΕ ΠΕΡΙΟΔΙΚΟ ΑΡΙΘΜΟ."},
    {"TO PRoGRAMMA DOYLEyEI SE oLA TA SYSThMATA ARiUMHSHS ME BaSH 2,3,...,9,10",
     "ΤΟ ΠΡΟΓΡΑΜΜΑ ΔΟΥΛΕΥΕΙ ΣΕ ΟΛΑ ΤΑ ΣΥΣΤΗΜΑΤΑ ΑΡΙΘΜΗΣΗΣ ΜΕ ΒΑΣΗ 2,3,...,9,10"},
    {"OLOI OI ARIUMOi EISaGONTAI ME TH DEKADIKh TOYS MORFh.",
     "ΟΛΟΙ ΟΙ ΑΡΙΘΜΟΙ ΕΙΣΑΓΟΝΤΑΙ ΜΕ ΤΗ ΔΕΚΑΔΙΚΗ ΤΟΥΣ ΜΟΡΦΗ."},
    {"AN DvSOYME GIA PARaDEIGMA B=941 KAI BaSH=7 TA EJAGoMENA UA BRiSKONTAI",
     "ΑΝ ΔΩΣΟΥΜΕ ΓΙΑ ΠΑΡΑΔΕΙΓΜΑ B=941 ΚΑΙ ΒΑΣΗ=7 ΤΑ ΕΞΑΓΟΜΕΝΑ ΘΑ ΒΡΙΣΚΟΝΤΑΙ"},
    {"STO ARXEiO ME oNOMA 0941_07.txt", "ΣΤΟ ΑΡΧΕΙΟ ΜΕ ΟΝΟΜΑ 0941_07.txt"},
    {"AN DvSOYME B=941 KAI BaSH=10 TA EJAGoMENA UA BRiSKONTAI",
     "ΑΝ ΔΩΣΟΥΜΕ B=941 ΚΑΙ ΒΑΣΗ=10 ΤΑ ΕΞΑΓΟΜΕΝΑ ΘΑ ΒΡΙΣΚΟΝΤΑΙ"},
    {"STO ARXEiO ME oNOMA 0941_10.txt", "ΣΤΟ ΑΡΧΕΙΟ ΜΕ ΟΝΟΜΑ 0941_10.txt"},
    {"EpeidH to prOgramma den Exei elegxueI plHrvs Isvs na bgAzei kApoia",
     "Επειδή το πρόγραμμα δεν έχει ελεγχθεί πλήρως ίσως να βγάζει κάποια"},
    {"esfalmEna apotelEsmata se merikEs periptVseis.",
     "εσφαλμένα αποτελέσματα σε μερικές περιπτώσεις."},
    {"An me kApoioys ariumoYs poy ua dVsete diapistVsete esfalmEna apotelEsmata",
     "Αν με κάποιους αριθμούς που θα δώσετε διαπιστώσετε εσφαλμένα αποτελέσματα"},
    {"parakalV na moy steIlete me email to arxeIo apotelesmAtvn.",
     "παρακαλώ να μου στείλετε με email το αρχείο αποτελεσμάτων."},
    {"EyxaristV", "Ευχαριστώ"},
    {"DVse ton paronomastH (apO 3 mExri 9999)", "Δώσε τον παρονομαστή (από 3 μέχρι 9999)"},
    {"O ariumOs eInai Ejv apO ta epitreptA Oria", "Ο αριθμός είναι έξω από τα επιτρεπτά όρια"},
    // The work and the end of each base.
    {"PlHuos chfIvn periOdoy    1", "Πλήθος ψηφίων περιόδου    1"},
    {"PlHuos chfIvn periOdoy", "Πλήθος ψηφίων περιόδου"},
    {"Ta apotelEsmata Exoyn breueI kai brIskontai", "Τα αποτελέσματα έχουν βρεθεί και βρίσκονται"},
    {"sto arxeIo me Onoma", "στο αρχείο με όνομα"},
    {"Ta apotelEsmata aytA Exoyn breueI kai brIskontai",
     "Τα αποτελέσματα αυτά έχουν βρεθεί και βρίσκονται"},
    {"se arxeIa", "σε αρχεία"},
    {"PAthse ENTER gia trEjimo apO thn arxH", "Πάτησε ENTER για τρέξιμο από την αρχή"},
    {"TElos", "Τέλος"},
};

}  // namespace

// The span points into a constant array of static storage, so it stays valid for the whole run and
// the caller owns nothing.
std::span<const GreekText> GreekTexts() {
  return kGreekTexts;
}

GreekScript::GreekScript() {
  for (const GreekText& text : kGreekTexts) {
    // Greek letters take two bytes in UTF-8 and the Latin ones a single byte, so the Greek must be
    // decoded before the two can be compared by index.
    std::u32string codepoints = DecodeUtf8(text.greek);
    std::u16string greek(codepoints.begin(), codepoints.end());  // Greek lies within 16 bits
    std::string_view latin = text.latin;
    // As long as the Latin text and all 0 at first, so a position that the loop does not set keeps
    // its character.
    std::u16string letters(latin.size(), 0);
    // Both lengths bound the loop: a Greek form that is too short leaves 0 at the end, and one
    // that is too long loses its surplus, with no read past either string.
    for (size_t i = 0; i < latin.size() && i < greek.size(); ++i) {
      // The comparison is by code, not by looks: Latin A is 0x41 and Greek Α is 0x391, so the
      // Greek one is stored. The comma of "DYADIKh," is the same on both sides and stays 0, while
      // "?" becomes ";".
      if (greek[i] != static_cast<char16_t>(latin[i])) letters[i] = greek[i];
    }
    // The key is a copy of the text without spaces around it, the form in which LettersOf
    // searches. Of two entries with the same Latin text the later one would win.
    letters_[std::string(latin)] = letters;
  }
}

// An empty result means that the text has no Greek form here. Otherwise index i of the result
// belongs to character i of `text`, spaces at the front included.
std::u16string GreekScript::LettersOf(std::string_view text) const {
  size_t first = text.find_first_not_of(' ');
  // A text that is empty or all spaces has no first character to search from, and the substr below
  // would throw on npos.
  if (first == std::string_view::npos) return {};
  // Cannot be npos here, as a character other than a space was just found.
  size_t last = text.find_last_not_of(' ');
  // Spaces inside the text are part of the key: "PlHuos chfIvn periOdoy    1" is an entry of its
  // own beside the one without the number.
  auto found = letters_.find(std::string(text.substr(first, last - first + 1)));
  if (found == letters_.end()) return {};
  // One 0 for each space at the front keeps the letters in step: "  DYADIKh," has `first` 2 and
  // gets 2 + 8 letters. Spaces at the end get none, so the result may be shorter than `text`.
  std::u16string letters(first, 0);
  letters += found->second;
  return letters;
}

}  // namespace periodos
