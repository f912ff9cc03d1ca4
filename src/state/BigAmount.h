// An exact signed integer of unlimited size: gold, levels, HP, prices, distances, speed.
#pragma once

#include <gmpxx.h>

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

#include "engine/Reflect.h"

class BigAmount {
 public:
  BigAmount() = default;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigAmount(T v) {  // NOLINT: amounts mix freely with plain integers
    if constexpr (std::is_signed_v<T>)
      mpz_set_si(v_.get_mpz_t(), static_cast<long>(v));
    else
      mpz_set_ui(v_.get_mpz_t(), static_cast<unsigned long>(v));
  }

  // In place: the storage already held is kept (the converting constructor would make new).
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  BigAmount& operator=(T v) {
    if constexpr (std::is_signed_v<T>)
      mpz_set_si(v_.get_mpz_t(), static_cast<long>(v));
    else
      mpz_set_ui(v_.get_mpz_t(), static_cast<unsigned long>(v));
    return *this;
  }

  // Truncates toward zero (1.081 gives 1); NaN and infinities give 0.
  static BigAmount fromFloat(float f);
  // The nearest float (ties to even); beyond the float range, an infinity of the right sign.
  float toFloat() const;
  // Exact when the value fits; otherwise clamped to the int range.
  int toInt() const;

  // Plain decimal digits, '-' in front when negative: the stored form.
  std::string toString() const;
  // The same, except that zero gives the empty text.
  std::string toShortString() const;

  // Decimal digits with an optional leading '-', nothing else (no spaces, no '+').
  // On any other text returns false and leaves out alone.
  static bool tryParse(std::string_view text, BigAmount& out);
  static BigAmount parseOr(std::string_view text, const BigAmount& fallback);

  int sign() const { return mpz_sgn(v_.get_mpz_t()); }
  bool isZero() const { return sign() == 0; }
  const mpz_class& raw() const { return v_; }

  BigAmount& operator+=(const BigAmount& o) { v_ += o.v_; return *this; }
  BigAmount& operator-=(const BigAmount& o) { v_ -= o.v_; return *this; }
  BigAmount& operator*=(const BigAmount& o) { v_ *= o.v_; return *this; }
  // Quotient truncated toward zero. Dividing by zero gives 0 rather than a crash.
  BigAmount& operator/=(const BigAmount& o);
  // Remainder of that division, signed like the dividend. Modulo zero leaves the value as it is.
  BigAmount& operator%=(const BigAmount& o);
  // this += n / d, the quotient truncated toward zero, worked out in `scratch`. Kept between
  // calls, both hold on to their storage, so a sum asked for on every tap allocates nothing.
  BigAmount& addQuotient(const BigAmount& n, unsigned long d, BigAmount& scratch);
  BigAmount& operator++() { v_ += 1; return *this; }
  BigAmount operator++(int) { BigAmount old = *this; v_ += 1; return old; }
  BigAmount operator-() const { BigAmount r; r.v_ = -v_; return r; }

  friend BigAmount operator+(BigAmount a, const BigAmount& b) { return a += b; }
  friend BigAmount operator-(BigAmount a, const BigAmount& b) { return a -= b; }
  friend BigAmount operator*(BigAmount a, const BigAmount& b) { return a *= b; }
  friend BigAmount operator/(BigAmount a, const BigAmount& b) { return a /= b; }
  friend BigAmount operator%(BigAmount a, const BigAmount& b) { return a %= b; }

  friend bool operator==(const BigAmount& a, const BigAmount& b) { return cmp(a.v_, b.v_) == 0; }
  friend std::strong_ordering operator<=>(const BigAmount& a, const BigAmount& b) {
    return cmp(a.v_, b.v_) <=> 0;
  }
  friend bool operator==(const BigAmount& a, long long b) {
    return mpz_cmp_si(a.v_.get_mpz_t(), static_cast<long>(b)) == 0;
  }
  friend std::strong_ordering operator<=>(const BigAmount& a, long long b) {
    return mpz_cmp_si(a.v_.get_mpz_t(), static_cast<long>(b)) <=> 0;
  }

 private:
  mpz_class v_;
};

template <>
struct zb::ValueCodec<BigAmount> {
  static constexpr ValueKind kind = ValueKind::Big;
  static std::string format(const BigAmount& v) { return v.toString(); }
  static bool parse(std::string_view s, BigAmount& out) { return BigAmount::tryParse(s, out); }
};
