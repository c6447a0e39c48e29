#include "console/keys.h"

#include "console/cp437.h"
#include "console/greek_letters.h"

namespace periodos {

namespace {

constexpr uint8_t kEsc = 27;
constexpr uint32_t kGreekQuestionMark = 0x037E;
constexpr uint32_t kAnoTeleia = 0x0387;
constexpr uint8_t kMiddleDot = 0xFA;  // the PC code of "·"

bool IsFinal(uint8_t byte) {
  return byte >= 0x40 && byte <= 0x7E;
}

}  // namespace

void KeyDecoder::Feed(uint8_t byte, int64_t elapsed_ns, std::vector<Key>& keys) {
  if (elapsed_ns >= kEscapeTimeoutNs) Idle(elapsed_ns, keys);
  switch (state_) {
    case kGround:
      return Ground(byte, keys);
    case kAfterCr:
      state_ = kGround;
      if (byte == '\n') return;  // the LF of a CR LF pair
      return Ground(byte, keys);
    case kEscape:
      if (byte == '[') {
        state_ = kCsi;
        params_.clear();
        return;
      }
      if (byte == 'O') {
        state_ = kSs3;
        return;
      }
      keys.push_back({Key::kEscape});
      state_ = kGround;
      return Ground(byte, keys);
    case kCsi:
      return Csi(byte, keys);
    case kSs3:
      return Ss3(byte, keys);
    case kUtf8:
      return Utf8(byte, keys);
  }
}

void KeyDecoder::Idle(int64_t elapsed_ns, std::vector<Key>& keys) {
  if (elapsed_ns < kEscapeTimeoutNs) return;
  if (state_ == kEscape) keys.push_back({Key::kEscape});
  if (state_ == kUtf8) keys.push_back({Key::kChar, kSubstitute});  // its bytes are there
  state_ = kGround;
}

void KeyDecoder::Ground(uint8_t byte, std::vector<Key>& keys) {
  if (byte == kEsc) {
    state_ = kEscape;
  } else if (byte == '\r') {
    keys.push_back({Key::kEnter});
    state_ = kAfterCr;
  } else if (byte == '\n') {
    keys.push_back({Key::kEnter});
  } else if (byte == 127 || byte == 8) {
    keys.push_back({Key::kBackspace});
  } else if (byte < 0x20) {
    // A control character that the editor has no use for would act on the screen when echoed
    // (a tab, a cursor move, a clear) and leave it showing something else than the line holds.
    keys.push_back({Key::kChar, kSubstitute});
  } else if (byte < 0x80) {
    keys.push_back({Key::kChar, byte});
  } else if (byte >= 0xC2 && byte <= 0xF4) {
    continuation_bytes_ = byte < 0xE0 ? 1 : byte < 0xF0 ? 2 : 3;
    codepoint_ = byte & (0x3F >> continuation_bytes_);
    lowest_ = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
    highest_ = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
    state_ = kUtf8;
  } else {
    // A byte that no UTF-8 character starts with (a letter typed on an ISO-8859-7 terminal):
    // dropped, it would join the digits on each side of it into another number.
    keys.push_back({Key::kChar, kSubstitute});
  }
}

void KeyDecoder::Csi(uint8_t byte, std::vector<Key>& keys) {
  if (byte >= 0x20 && byte < 0x40) {
    // Past the bound the parameters match no key, so the sequence ends as none.
    if (params_.size() < kMaxSequenceLength) params_ += static_cast<char>(byte);
    return;
  }
  state_ = kGround;
  if (!IsFinal(byte)) return Ground(byte, keys);
  if (byte == 'D' && (params_.empty() || params_ == "1")) keys.push_back({Key::kLeft});
}

void KeyDecoder::Ss3(uint8_t byte, std::vector<Key>& keys) {
  state_ = kGround;
  if (!IsFinal(byte)) return Ground(byte, keys);
  if (byte == 'D') keys.push_back({Key::kLeft});
}

void KeyDecoder::Utf8(uint8_t byte, std::vector<Key>& keys) {
  if (byte < lowest_ || byte > highest_) {
    // The character is cut short: it is entered as what it is, and the byte starts afresh.
    keys.push_back({Key::kChar, kSubstitute});
    state_ = kGround;
    return Ground(byte, keys);
  }
  lowest_ = 0x80;
  highest_ = 0xBF;
  codepoint_ = (codepoint_ << 6) | (byte & 0x3F);
  if (--continuation_bytes_ > 0) return;
  state_ = kGround;
  keys.push_back({Key::kChar, CodeOfTyped(codepoint_)});
}

uint8_t CodeOfTyped(uint32_t codepoint) {
  // On a Greek keyboard layout a Greek letter is a letter of a word, even where the PC
  // character set has a symbol that looks like it: it is entered as the legend's Latin letter.
  if (int latin = LatinForGreek(codepoint); latin >= 0) return static_cast<uint8_t>(latin);
  if (codepoint == kGreekQuestionMark) return ';';
  if (codepoint == kAnoTeleia) return kMiddleDot;
  int code = Cp437FromUnicode(codepoint);
  return code >= 0 ? static_cast<uint8_t>(code) : kSubstitute;
}

}  // namespace periodos
