/*
 * Does UInt128 arithmetic on two 64-bit halves. Addition and subtraction carry between the halves,
 * multiplication splits the low halves into 32-bit pieces, and division and remainder share one
 * long-division routine.
 */
#include "support/uint128.h"

#include <bit>
#include <cmath>

namespace qlr::test {

namespace {

constexpr std::uint64_t kLow32 = 0xFFFFFFFFu;

// The full product of two 64-bit numbers.
void Multiply64(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
  // A 32-bit piece times another 32-bit piece fits in 64 bits, so none of the four partial
  // products overflows.
  const std::uint64_t a0 = a & kLow32, a1 = a >> 32, b0 = b & kLow32, b1 = b >> 32;
  const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  // middle adds up what lands in bits 32 to 63. Its three terms are each below 2^32, so the sum
  // stays below 3·2^32, and its top bits carry into high.
  const std::uint64_t middle = (p00 >> 32) + (p01 & kLow32) + (p10 & kLow32);
  low = (p00 & kLow32) | (middle << 32);
  high = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
}

int BitLength(UInt128 value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  // Counts the bits up to the highest set one. Zero gives 0, so for a zero dividend Divide's loop
  // never runs.
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

}  // namespace

UInt128::UInt128(double whole) {
  // high is the value divided by 2^64 and floored, and subtracting it back leaves the low half.
  // For 3·2^70, high is 192 and the low half is 0.
  const double high = std::floor(std::ldexp(whole, -64));
  high_ = static_cast<std::uint64_t>(high);
  low_ = static_cast<std::uint64_t>(whole - std::ldexp(high, 64));
}

UInt128 operator+(UInt128 a, UInt128 b) {
  const std::uint64_t low = a.low_ + b.low_;
  // A carry out of the low half shows as a sum smaller than an addend: 2^64−1 plus 1 wraps to 0,
  // and the high half gains 1.
  return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low, 0};
}

UInt128 operator-(UInt128 a, UInt128 b) {
  return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_, 0};
}

UInt128 operator*(UInt128 a, UInt128 b) {
  std::uint64_t high = 0, low = 0;
  Multiply64(a.low_, b.low_, high, low);
  // The cross terms reach only the high half. a.high_·b.high_ would fall wholly above bit 127, so
  // it is left out, and overflow in the high half wraps modulo 2^128.
  return {high + a.high_ * b.low_ + a.low_ * b.high_, low, 0};
}

UInt128 operator&(UInt128 a, UInt128 b) { return {a.high_ & b.high_, a.low_ & b.low_, 0}; }

UInt128 operator<<(UInt128 a, int bits) {
  if (bits == 0) return a;
  // At 64 bits or more the low half moves wholly into the high one. A shift of 0 is handled on its
  // own because a.low_ >> 64 would be undefined.
  if (bits >= 64) return {a.low_ << (bits - 64), 0, 0};
  return {(a.high_ << bits) | (a.low_ >> (64 - bits)), a.low_ << bits, 0};
}

UInt128 operator>>(UInt128 a, int bits) {
  if (bits == 0) return a;
  if (bits >= 64) return {0, a.high_ >> (bits - 64), 0};
  return {a.high_ >> bits, (a.low_ >> bits) | (a.high_ << (64 - bits)), 0};
}

void UInt128::Divide(UInt128 a, UInt128 b, UInt128& quotient, UInt128& remainder) {
  // When both numbers fit in 64 bits, the built-in division gives the answer directly.
  if (a.high_ == 0 && b.high_ == 0) {
    quotient = a.low_ / b.low_;
    remainder = a.low_ % b.low_;
    return;
  }
  // Long division, one bit at a time from a's highest set bit.
  quotient = 0;
  remainder = 0;
  // Each step brings one bit of a down into remainder and subtracts b when it fits, which sets
  // that quotient bit. For 13 / 5 the remainder goes 1, 3, 6→1, 3, giving quotient 2 and remainder
  // 3.
  for (int bit = BitLength(a) - 1; bit >= 0; --bit) {
    remainder = (remainder << 1) + ((a >> bit) & 1);
    if (remainder >= b) {
      remainder = remainder - b;
      quotient = quotient + (UInt128(1) << bit);
    }
  }
}

UInt128 operator/(UInt128 a, UInt128 b) {
  UInt128 quotient, remainder;
  UInt128::Divide(a, b, quotient, remainder);
  return quotient;
}

UInt128 operator%(UInt128 a, UInt128 b) {
  UInt128 quotient, remainder;
  UInt128::Divide(a, b, quotient, remainder);
  return remainder;
}

}  // namespace qlr::test
