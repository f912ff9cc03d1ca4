#include <vector>

#include "state/GameVar.h"

namespace {

// 1^p + 2^p + ... + n^p for n >= 1, from (n+1)^(p+1) - 1 = sum over j <= p of C(p+1, j) S_j.
// Exact, and independent of n's size: a level of 10^30 costs as much as a level of 10.
BigAmount powerSum(const BigAmount& n, int p) {
  std::vector<BigAmount> S;
  BigAmount np1 = n + 1;
  BigAmount power = np1;  // (n+1)^(j+1)
  for (int j = 0; j <= p; ++j) {
    BigAmount acc = power - 1;
    BigAmount binom = 1;  // C(j+1, i)
    for (int i = 0; i < j; ++i) {
      acc -= binom * S[i];
      binom = binom * (j + 1 - i) / (i + 1);
    }
    S.push_back(acc / (j + 1));
    power *= np1;
  }
  return S[p];
}

struct Line {
  int nDiv, qDiv, c, e;
};

// Speed; HP; recovery; sprint duration; sprint chance.
constexpr Line kLines[] = {{50, 400, 3, 2}, {30, 100, 3, 3}, {30, 100, 3, 3}, {45, 20, 800, 5},
                           {45, 20, 800, 5}};

}  // namespace

BigAmount GameVarRecord::upgrade_step(int line, const BigAmount& level) {
  if (line < 1 || line > 5) return 1;
  const Line& l = kLines[line - 1];
  const BigAmount n = level / l.nDiv;
  if (n < 1) return 1;
  const BigAmount q = level / l.qDiv;
  // (q*i) * (c*i^e) summed over i is q*c times the sum of i^(e+1).
  return BigAmount(1) + q * l.c * powerSum(n, l.e + 1);
}

BigAmount GameVarRecord::GetDawii_1() const { return upgrade_step(1, ZUR_SPEED_LV); }
