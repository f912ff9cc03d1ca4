#include "challenges/WherePosition.h"

namespace where {

float Position(const BigAmount& distance, const BigAmount& target) {
  if (target.sign() <= 0) return kStart;
  BigAmount p = distance * BigAmount(10000) / target;
  // Twice the bar is past every rule that reads the position; the float stays finite.
  if (p > 20000) p = 20000;
  return p.toFloat() * 0.0001f * 650 - 325;
}

}  // namespace where
