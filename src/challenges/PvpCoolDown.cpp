/*
 * Splits a wait into minutes and seconds: 67 gives 1, 7 and "1:07".
 */
#include "challenges/PvpCoolDown.h"

namespace pvpcool {

std::string Text(int seconds, int& min, int& sec) {
  min = seconds / 60;
  sec = seconds % 60;
  return std::to_string(min) + (sec < 10 ? ":0" : ":") + std::to_string(sec);
}

}  // namespace pvpcool
