// The 128-bit integer of the tests against the compiler's own, where there is one (x86-64): the
// i386 build relies on it for the exact references.

#include "support/uint128.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>

#ifdef __SIZEOF_INT128__

namespace qlr::test {
namespace {

__extension__ typedef unsigned __int128 Native;

UInt128 Ours(Native value) {
  return (UInt128(static_cast<std::uint64_t>(value >> 64)) << 64) + static_cast<std::uint64_t>(value);
}

// Operands of every width from 1 to 128 bits.
Native RandomOperand(std::mt19937_64& random) {
  const Native wide = (Native{random()} << 64) | random();
  const int bits = static_cast<int>(random() % 128) + 1;
  return bits == 128 ? wide : wide & ((Native{1} << bits) - 1);
}

TEST(UInt128, AgreesWithTheBuiltInType) {
  std::mt19937_64 random(128);
  for (int i = 0; i < 100000; ++i) {
    const Native a = RandomOperand(random);
    const Native b = RandomOperand(random);
    const int shift = static_cast<int>(random() % 128);
    ASSERT_EQ(Ours(a) + Ours(b), Ours(a + b));
    ASSERT_EQ(Ours(a) - Ours(b), Ours(a - b));
    ASSERT_EQ(Ours(a) * Ours(b), Ours(a * b));
    ASSERT_EQ(Ours(a) & Ours(b), Ours(a & b));
    ASSERT_EQ(Ours(a) << shift, Ours(a << shift));
    ASSERT_EQ(Ours(a) >> shift, Ours(a >> shift));
    ASSERT_EQ(Ours(a) < Ours(b), a < b);
    ASSERT_EQ(Ours(a) == Ours(b), a == b);
    if (b != 0) {
      ASSERT_EQ(Ours(a) / Ours(b), Ours(a / b));
      ASSERT_EQ(Ours(a) % Ours(b), Ours(a % b));
    }
  }
}

TEST(UInt128, ConvertsLikeTheBuiltInType) {
  EXPECT_EQ(UInt128(-1), Ours(static_cast<Native>(-1)));
  EXPECT_EQ(static_cast<int>(UInt128(1234) % 1000), 234);
  for (const double whole : {0.0, 1.0, 9007199254740991.0, 0x1p64, 0x1.fffffffffffffp127, 3.0 * 0x1p70}) {
    EXPECT_EQ(UInt128(whole), Ours(static_cast<Native>(whole))) << whole;
  }
}

}  // namespace
}  // namespace qlr::test

#endif
