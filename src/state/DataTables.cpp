/*
 * Builds the fixed tables a new GameVarRecord starts with, some by a formula over the index and
 * some from literal lists. The index is the stage, load, part or tier number itself, so an
 * inserted or removed row shifts the meaning of those after it. Amounts that can outgrow 64 bits
 * are kept as decimal text, often a digit with zeros appended. The functions share no state, so
 * they can be called in any order.
 */
#include "state/DataTables.h"

namespace zb::tables {
namespace {

// The digit `leading` followed by `zeros` zeros.
std::string decimal(int leading, int zeros) { return std::to_string(leading) + std::string(zeros, '0'); }

}  // namespace

// Up to stage 30 the values alternate between 1 and 5 times a power of ten: m = 1 gives t[1] = 10
// and t[2] = 50, and m = 15 ends with t[30] = 5 and 15 zeros.
std::array<std::string, 52> checklimitDistance() {
  std::array<std::string, 52> t;
  t[0] = "0";
  for (int m = 1; m <= 15; ++m) {
    t[2 * m - 1] = decimal(1, m);
    t[2 * m] = decimal(5, m);
  }
  // From here each stage is ten times the last, up to 1 and 36 zeros at stage 51.
  for (int j = 0; j <= 20; ++j) t[31 + j] = decimal(1, 16 + j);
  return t;
}

std::array<std::string, 52> zurEarnAmount() {
  std::array<std::string, 52> t;
  t[0] = "0";
  // Stage k gets 11 * 3^(k-1): 11, 33, 99 and so on to 4261625379 at k = 19, which is already too
  // big for 32 bits.
  long long v = 11;
  for (int k = 1; k <= 19; ++k, v *= 3) t[k] = std::to_string(v);
  // From stage 20 on the balance no longer follows the threefold rule.
  const char* later[] = {
      "11275675683",       "30275675683",       "150409083479",      "450456217864",
      "1204346764632",     "3618517547753",     "5247786745585",     "8247585645645",
      "10797967554646",    "25797967554646",    "34544378897643",    "55345876534976",
      "84423167789054",    "129087786654536",   "224787785678353",   "473757878687664",
      "747097875467698",   "957867097855325",   "1224654373435632",  "2597908776489464",
      "4568644367532678",  "7966789987765457",  "9067758665445487",  "15457656544327885",
      "23195776654477843", "35548768968752689", "57548767533767673", "85778798530765442",
      "113795443987556445", "247754546867987543", "356978765435654787", "576767443598795643"};
  // later[0] is stage 20, so the list needs exactly 32 entries to reach stage 51.
  for (int k = 20; k <= 51; ++k) t[k] = later[k - 20];
  return t;
}

std::array<float, 52> zurExpAmount() {
  std::array<float, 52> t{};
  for (int k = 1; k <= 51; ++k) t[k] = static_cast<float>(3 * k - 2);
  return t;
}

std::array<std::string, 25> namePower() {
  return {"",
          "",
          "돌맹이(1kg)",
          "가방(3kg)",
          "택배(5kg)",
          "정수기(10kg)",
          "모래주머니(20kg)",
          "타이어(50kg)",
          "드럼통(150kg)",
          "세탁기(300kg)",
          "냉장고(500kg)",
          "소형차(1톤)",
          "버스(10톤)",
          "컨테이너(30톤)",
          "바위(100톤)",
          "탱크(250톤)",
          "모아이석상(500톤)",
          "UFO(1,00O톤)",  // the O is a letter; the text is shown as it stands
          "고래(5,000톤)",
          "집(1만톤)",
          "배(2만5천톤)",
          "잠수함(5십만톤)",
          "피라미드(5백만톤)",
          "금속구체(1천만톤)",
          "행성(??톤)"};
}

std::array<float, 25> rewardExpPower() {
  std::array<float, 25> t{};
  // Load 2 gives 20, load 3 gives 35, load 24 gives 350.
  for (int k = 2; k <= 24; ++k) t[k] = static_cast<float>(20 + 15 * (k - 2));
  return t;
}

std::array<std::string, 25> rewardCoinPower() {
  return {"0",
          "0",
          "250",
          "500",
          "5000",
          "50000",
          "500000",
          "5000000",
          "50000000",
          "500000000",
          "5000000000",
          "50000000000",
          "500000000000",
          "1000000000000",
          "3000000000000",
          "5000000000000",
          "8000000000000",
          "10000000000000",
          "30000000000000",
          "50000000000000",
          "80000000000000",
          "100000000000000",
          "300000000000000",
          "500000000000000",
          "800000000000000"};
}

std::array<std::string, 25> powerResistance() {
  std::array<std::string, 25> t;
  t[2] = decimal(1, 1);
  t[3] = decimal(1, 2);
  t[4] = decimal(1, 4);
  t[5] = decimal(1, 5);
  t[6] = decimal(5, 5);
  // k = 7 gives 2 and 6 zeros, k = 20 gives 2 and 19 zeros; the rows after that grow unevenly and
  // are set singly.
  for (int k = 7; k <= 20; ++k) t[k] = decimal(2, k - 1);
  t[21] = decimal(2, 21);
  t[22] = decimal(2, 22);
  t[23] = decimal(2, 24);
  t[24] = decimal(2, 26);
  return t;
}

std::array<int, 32> bupumCondition() {
  std::array<int, 32> t{};
  for (int k = 1; k <= 19; ++k) t[k] = 10 + 25 * (k - 1);
  // Continues from 460 at k = 19 in steps of 30: 490 at 20, 820 at 31.
  for (int k = 20; k <= 31; ++k) t[k] = 460 + 30 * (k - 19);
  return t;
}

std::array<int, 34> bupumBesu() {
  std::array<int, 34> t{};
  for (int k = 1; k <= 33; ++k) t[k] = 10 + k;
  return t;
}

std::array<std::string, 7> raceDistance() {
  return {"", decimal(1, 10), decimal(1, 16), decimal(1, 20), decimal(1, 25), decimal(1, 30),
          decimal(5, 35)};
}

// Slot i is the word for 10^(4i), so the three unit lists must keep the same order.
Units goldUnits() { return {"", "만", "억", "조", "경", "해", "자", "양", "가", "구", "간"}; }

Units goldUnitsLetters() { return {"", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}; }

Units goldUnitsLettersSpaced() {
  return {"", "A ", "B ", "C ", "D ", "E ", "F ", "G ", "H ", "I ", "J "};
}

}  // namespace zb::tables
