// Turns the bytes a terminal sends into keys: characters, Enter, Backspace, Esc and Left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace periodos {

struct Key {
  enum Kind { kChar, kEnter, kBackspace, kEscape, kLeft };
  Kind kind;
  uint8_t code = 0;  // the character code of a kChar

  bool operator==(const Key&) const = default;
};

// A byte this long after an Esc is no longer part of its escape sequence.
inline constexpr int64_t kEscapeTimeoutNs = 100'000'000;

// The most parameter bytes of an escape sequence that are kept, far more than any key sends: a
// longer sequence is dropped as its bytes come, so that one that never ends costs no memory.
inline constexpr size_t kMaxSequenceLength = 32;

// Shown for a typed character that has no code of its own, and for a typed control character
// other than Enter, Backspace and Esc: "■", which no number contains, so that the entry shows
// that something is there and is judged on what was typed.
inline constexpr uint8_t kSubstitute = 0xFE;

// The code that a typed character (not ASCII) is entered as: a Greek letter as the Latin letter
// of the legend, the Greek question mark as ";", the ano teleia as "·", any other character as
// its PC code, or kSubstitute when it has none.
uint8_t CodeOfTyped(uint32_t codepoint);

// A small state machine fed one byte at a time with the time since the byte before it.
class KeyDecoder {
 public:
  // Decodes one byte that came `elapsed_ns` after the previous one; completed keys go to `keys`.
  void Feed(uint8_t byte, int64_t elapsed_ns, std::vector<Key>& keys);
  // No byte came for `elapsed_ns` since the last one: completes a lone Esc after the timeout,
  // and enters a character cut short as kSubstitute.
  void Idle(int64_t elapsed_ns, std::vector<Key>& keys);
  // True while an Esc or a started sequence waits for the bytes that would complete it.
  bool Waiting() const { return state_ != kGround && state_ != kAfterCr; }

 private:
  enum State { kGround, kAfterCr, kEscape, kCsi, kSs3, kUtf8 };
  void Ground(uint8_t byte, std::vector<Key>& keys);
  void Csi(uint8_t byte, std::vector<Key>& keys);
  void Ss3(uint8_t byte, std::vector<Key>& keys);
  void Utf8(uint8_t byte, std::vector<Key>& keys);

  State state_ = kGround;
  std::string params_;
  uint32_t codepoint_ = 0;
  int continuation_bytes_ = 0;
  // The range of the next byte of a UTF-8 character, narrower after some first bytes, so that
  // no character comes in more bytes than it needs, nor past U+10FFFF, nor as a surrogate.
  uint8_t lowest_ = 0x80;
  uint8_t highest_ = 0xBF;
};

}  // namespace periodos
