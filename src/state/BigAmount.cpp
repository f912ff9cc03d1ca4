/*
 * Wraps GMP integers with results for the cases GMP leaves to the caller: division by zero, values
 * too large for an int or a float, and text that is no number. Conversions out first test whether
 * the value fits, and division truncates toward zero throughout.
 */
#include "state/BigAmount.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

BigAmount BigAmount::fromFloat(float f) {
  BigAmount r;
  // GMP cannot convert NaN or an infinity, so r keeps its initial zero for those.
  if (std::isfinite(f)) mpz_set_d(r.v_.get_mpz_t(), static_cast<double>(f));
  return r;
}

float BigAmount::toFloat() const {
  mpz_srcptr z = v_.get_mpz_t();
  if (mpz_sgn(z) == 0) return 0.0f;
  // The conversion of a machine integer rounds once as well.
  if (mpz_fits_slong_p(z)) return static_cast<float>(mpz_get_si(z));
  // mpz_get_d truncates; instead take the top 64 bits, fold every lower bit into a sticky
  // bit, and let the integer-to-float conversion round once.
  mpz_class mag = abs(v_);
  std::size_t bits = mpz_sizeinbase(mag.get_mpz_t(), 2);
  long shift = bits > 64 ? static_cast<long>(bits - 64) : 0;
  mpz_class top;
  mpz_tdiv_q_2exp(top.get_mpz_t(), mag.get_mpz_t(), static_cast<mp_bitcnt_t>(shift));
  std::uint64_t t = 0;
  mpz_export(&t, nullptr, -1, sizeof t, 0, 0, top.get_mpz_t());
  // With 70 bits the shift is 6, and any 1 among the lowest six sets bit 0 of t. A float keeps 24
  // bits, so that bit only stops a value just above a tie from rounding as a tie.
  if (shift > 0 && mpz_scan1(mag.get_mpz_t(), 0) < static_cast<mp_bitcnt_t>(shift)) t |= 1;
  float f;
  // Also keeps a huge shift from reaching the cast to int below.
  if (shift > std::numeric_limits<float>::max_exponent)
    f = std::numeric_limits<float>::infinity();
  else
    f = std::ldexp(static_cast<float>(t), static_cast<int>(shift));
  return mpz_sgn(z) < 0 ? -f : f;
}

int BigAmount::toInt() const {
  // Both limits are tested first, because get_si keeps only the low bits of a value that does not
  // fit.
  if (v_ > INT_MAX) return INT_MAX;
  if (v_ < INT_MIN) return INT_MIN;
  return static_cast<int>(v_.get_si());
}

std::string BigAmount::toString() const {
  mpz_srcptr z = v_.get_mpz_t();
  // Two extra places for the sign and the terminator; the size may be one digit too high, hence
  // the resize below.
  std::string s(mpz_sizeinbase(z, 10) + 2, '\0');
  mpz_get_str(s.data(), 10, z);
  s.resize(std::char_traits<char>::length(s.c_str()));
  return s;
}

std::string BigAmount::toShortString() const { return isZero() ? std::string() : toString(); }

bool BigAmount::tryParse(std::string_view text, BigAmount& out) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  // Refuses both the empty text and a lone '-'.
  if (digits.empty()) return false;
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  std::string copy(text);  // mpz_set_str wants a terminated text
  return mpz_set_str(out.v_.get_mpz_t(), copy.c_str(), 10) == 0;
}

BigAmount BigAmount::parseOr(std::string_view text, const BigAmount& fallback) {
  BigAmount r;
  return tryParse(text, r) ? r : fallback;
}

BigAmount& BigAmount::operator/=(const BigAmount& o) {
  if (o.isZero())
    v_ = 0;
  else
    mpz_tdiv_q(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  return *this;
}

// Pairs with the truncating division: -7 / 2 gives -3 and -7 % 2 gives -1.
BigAmount& BigAmount::operator%=(const BigAmount& o) {
  if (!o.isZero()) mpz_tdiv_r(v_.get_mpz_t(), v_.get_mpz_t(), o.v_.get_mpz_t());
  return *this;
}

// scratch must not be this object, or the quotient would overwrite the sum. With 5 held, n = 7 and
// d = 2 give 8.
BigAmount& BigAmount::addQuotient(const BigAmount& n, unsigned long d, BigAmount& scratch) {
  if (d == 0) return *this;  // as dividing by zero: the quotient is 0
  mpz_tdiv_q_ui(scratch.v_.get_mpz_t(), n.v_.get_mpz_t(), d);
  mpz_add(v_.get_mpz_t(), v_.get_mpz_t(), scratch.v_.get_mpz_t());
  return *this;
}
