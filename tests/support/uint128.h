#pragma once
// An unsigned 128-bit integer for tests that check results in exact wide arithmetic on every
// build: i386 has no unsigned __int128. It behaves like that type (arithmetic modulo 2^128,
// integers convert to it, an explicit conversion from a whole double below 2^128), with the
// operators those tests use.

#include <compare>
#include <concepts>
#include <cstdint>

namespace qlr::test {

class UInt128 {
 public:
  constexpr UInt128() = default;
  template <std::integral T>
  constexpr UInt128(T value)  // implicit, as between integer types
      : high_(value < 0 ? ~std::uint64_t{0} : 0), low_(static_cast<std::uint64_t>(value)) {}
  explicit UInt128(double whole);

  explicit constexpr operator int() const { return static_cast<int>(low_); }
  explicit constexpr operator std::uint64_t() const { return low_; }

  friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
  friend constexpr std::strong_ordering operator<=>(const UInt128&, const UInt128&) = default;

  friend UInt128 operator+(UInt128 a, UInt128 b);
  friend UInt128 operator-(UInt128 a, UInt128 b);
  friend UInt128 operator*(UInt128 a, UInt128 b);
  // Division by zero is undefined, as for the built-in types.
  friend UInt128 operator/(UInt128 a, UInt128 b);
  friend UInt128 operator%(UInt128 a, UInt128 b);
  friend UInt128 operator&(UInt128 a, UInt128 b);
  // Shifts by 0 to 127 bits.
  friend UInt128 operator<<(UInt128 a, int bits);
  friend UInt128 operator>>(UInt128 a, int bits);

  UInt128& operator+=(UInt128 b) { return *this = *this + b; }
  UInt128& operator*=(UInt128 b) { return *this = *this * b; }
  UInt128& operator/=(UInt128 b) { return *this = *this / b; }

 private:
  constexpr UInt128(std::uint64_t high, std::uint64_t low, int) : high_(high), low_(low) {}
  // Quotient and remainder.
  static void Divide(UInt128 a, UInt128 b, UInt128& quotient, UInt128& remainder);

  // Declared high first, so that the defaulted ordering compares the high half first.
  std::uint64_t high_ = 0;
  std::uint64_t low_ = 0;
};

}  // namespace qlr::test
