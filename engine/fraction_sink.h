// What a mode does with the fractions of a base: the sinks that the walk tells each fraction.
#pragma once

#include "engine/expansion.h"

namespace periodos {

// What a mode does with the fractions of a base as the walk reaches them.
class FractionSink {
 public:
  virtual ~FractionSink() = default;
  // Both do nothing unless a sink says otherwise: out of line, since a body that the walk could
  // see would be guessed at and tested for on every call.
  // numerator/B is next; nothing of it is divided yet.
  virtual void FractionStarted(int numerator);
  // numerator/B is divided: its expansion, valid until the next fraction, and the start of its
  // digits in the period of 1/B when they are a rotation of it, else 0.
  virtual void FractionDone(int numerator, const Expansion& fraction, int position);
};

}  // namespace periodos
