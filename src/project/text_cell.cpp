#include "project/text_cell.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::size_t kInlineCapacity = 7;
constexpr int kFractionDigits = 9;
// Values kept in billionths use 62 bits; keep well inside them.
constexpr std::uint64_t kMaxBillionths = std::uint64_t{1} << 60;
// Number makes cells of values below this without writing their text, unless they lie within
// kTieMargin billionths of a rounding tie.
constexpr double kDirectLimit = 1e6;
constexpr long double kTieMargin = 1e-3L;
// Adding and taking away 1.5 x 2^63 leaves a whole number next to any long double below 2^62.
constexpr long double kWholeNumberShift = 0x1.8p63L;

// Reads the text FormatNumber(v, 10, 9) would write: "-"?, whole digits without leading
// zeros, ".", nine digits. Sets negativeZero for "-0.000000000".
bool ReadBillionths(std::string_view text, std::int64_t& value, bool& negativeZero) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  const std::size_t wholeStart = i;
  std::uint64_t magnitude = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
    if (magnitude > kMaxBillionths / 1000000000) return false;
    ++i;
  }
  const std::size_t wholeDigits = i - wholeStart;
  if (wholeDigits == 0 || (wholeDigits > 1 && text[wholeStart] == '0')) return false;
  if (i >= text.size() || text[i] != '.') return false;
  ++i;
  if (text.size() - i != kFractionDigits) return false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(text[i] - '0');
  }
  negativeZero = negative && magnitude == 0;
  value = negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return true;
}

// "00" to "99": the digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

void WriteTwoDigits(char* out, std::uint64_t value) {
  std::memcpy(out, kDigitPairs.data() + 2 * value, 2);
}

std::size_t DecimalDigits(std::uint64_t value) {
  std::size_t digits = 1;
  for (; value >= 100; value /= 100) digits += 2;
  return value >= 10 ? digits + 1 : digits;
}

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Length of the text of `value` billionths: sign, whole digits, ".", nine digits.
std::size_t BillionthsLength(std::int64_t value, bool negativeZero) {
  const bool sign = negativeZero || value < 0;
  return (sign ? 1 : 0) + DecimalDigits(Magnitude(value) / 1000000000) + 1 + kFractionDigits;
}

// Writes the digits of `value`, `digits` of them, ending just before `end`.
void WriteDigitsBefore(char* end, std::uint64_t value, std::size_t digits) {
  for (; digits >= 2; digits -= 2) {
    end -= 2;
    WriteTwoDigits(end, value % 100);
    value /= 100;
  }
  if (digits == 1) end[-1] = static_cast<char>('0' + value);
}

// The nine digits of a fraction below 10^9, in 32-bit steps.
void WriteFractionDigits(char* out, std::uint32_t fraction) {
  out[0] = static_cast<char>('0' + fraction / 100000000);
  const std::uint32_t rest = fraction % 100000000;
  WriteTwoDigits(out + 1, rest / 1000000);
  WriteTwoDigits(out + 3, rest / 10000 % 100);
  WriteTwoDigits(out + 5, rest / 100 % 100);
  WriteTwoDigits(out + 7, rest % 100);
}

// Millions of vertex values are written per tile, so the digits go two at a time.
std::size_t WriteBillionths(char* out, std::int64_t value, bool negativeZero) {
  const std::size_t length = BillionthsLength(value, negativeZero);
  const std::uint64_t magnitude = Magnitude(value);
  const std::uint64_t whole = magnitude / 1000000000;
  char* end = out + length;
  WriteFractionDigits(end - kFractionDigits, static_cast<std::uint32_t>(magnitude % 1000000000));
  end[-kFractionDigits - 1] = '.';
  WriteDigitsBefore(end - kFractionDigits - 1, whole, DecimalDigits(whole));
  if (negativeZero || value < 0) out[0] = '-';
  return length;
}

struct HeapText {
  std::uint32_t length;
  char data[1];
};

}  // namespace

TextCell::TextCell(std::string_view text) { Assign(text); }

TextCell::TextCell(const TextCell& other) {
  if (other.kind() == kHeap) {
    std::size_t length = 0;
    const char* text = other.heapText(length);
    Assign(std::string_view(text, length));
  } else {
    bits_ = other.bits_;
  }
}

TextCell& TextCell::operator=(const TextCell& other) {
  if (this != &other) {
    TextCell copy(other);
    *this = std::move(copy);
  }
  return *this;
}

TextCell& TextCell::operator=(TextCell&& other) noexcept {
  if (this != &other) {
    Release();
    bits_ = other.bits_;
    other.bits_ = kEmpty;
  }
  return *this;
}

TextCell TextCell::Number(double value) {
  // Below a million the text has all nine decimals within its 15 significant digits and is the
  // value rounded to whole billionths. When the scaled value lies clearly away from a rounding
  // tie (farther than the few units of 2^-64 either computation can be off by), that rounding
  // is plain and the cell is made without writing the text. Ties, near-ties and larger values
  // take the formatter.
  if (std::fabs(value) < kDirectLimit) {
    const long double scaled = static_cast<long double>(value) * 1e9L;
    // A whole number near the scaled value, without floor or an integer conversion of a long
    // double: those switch the x87 unit's rounding mode, which costs more than the rest.
    long double whole = (scaled + kWholeNumberShift) - kWholeNumberShift;
    long double part = scaled - whole;
    if (part > 0.5L) {
      whole += 1;
      part -= 1;
    } else if (part < -0.5L) {
      whole -= 1;
      part += 1;
    }
    if (0.5L - std::fabs(part) > kTieMargin) {
      const auto billionths = static_cast<std::int64_t>(static_cast<double>(whole));
      TextCell cell;
      const std::int64_t stored =
          billionths == 0 && std::signbit(value) ? kNegativeZero : billionths;
      cell.bits_ = (static_cast<std::uint64_t>(stored) << 2) | kNumber;
      return cell;
    }
  }
  char buffer[FormatBufferSize];
  const std::size_t length = FormatNumberTo(buffer, value, NumberWidth, NumberDecimals);
  return TextCell(std::string_view(buffer, length));
}

std::uint64_t TextCell::InlineBits(std::string_view text) {
  // Byte 0 holds the kind and the length, bytes 1 to 7 the characters.
  std::uint64_t bits = kInline | (static_cast<std::uint64_t>(text.size()) << 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(text[i])) << (8 * (i + 1));
  }
  return bits;
}

void TextCell::Assign(std::string_view text) {
  std::int64_t value = 0;
  bool negativeZero = false;
  if (ReadBillionths(text, value, negativeZero)) {
    if (negativeZero) value = kNegativeZero;
    bits_ = (static_cast<std::uint64_t>(value) << 2) | kNumber;
    return;
  }
  if (text.size() <= kInlineCapacity) {
    bits_ = InlineBits(text);
    return;
  }
  auto* heap = static_cast<HeapText*>(::operator new(sizeof(HeapText) + text.size()));
  heap->length = static_cast<std::uint32_t>(text.size());
  std::memcpy(heap->data, text.data(), text.size());
  bits_ = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(heap)) | kHeap;
}

void TextCell::Release() noexcept {
  if (kind() == kHeap) {
    ::operator delete(reinterpret_cast<HeapText*>(static_cast<std::uintptr_t>(bits_ & ~kKindMask)));
  }
  bits_ = kEmpty;
}

const char* TextCell::heapText(std::size_t& length) const {
  const auto* heap =
      reinterpret_cast<const HeapText*>(static_cast<std::uintptr_t>(bits_ & ~kKindMask));
  length = heap->length;
  return heap->data;
}

std::size_t TextCell::size() const {
  switch (kind()) {
    case kNumber: {
      const std::int64_t value = billionths();
      return value == kNegativeZero ? BillionthsLength(0, true) : BillionthsLength(value, false);
    }
    case kInline:
      return static_cast<std::size_t>((bits_ >> 2) & 0x3F);
    default: {
      std::size_t length = 0;
      heapText(length);
      return length;
    }
  }
}

std::size_t TextCell::CopyTo(char* out) const {
  switch (kind()) {
    case kNumber: {
      const std::int64_t value = billionths();
      return value == kNegativeZero ? WriteBillionths(out, 0, true)
                                    : WriteBillionths(out, value, false);
    }
    case kInline: {
      const std::size_t length = static_cast<std::size_t>((bits_ >> 2) & 0x3F);
      for (std::size_t i = 0; i < length; ++i) {
        out[i] = static_cast<char>((bits_ >> (8 * (i + 1))) & 0xFF);
      }
      return length;
    }
    default: {
      std::size_t length = 0;
      const char* text = heapText(length);
      std::memcpy(out, text, length);
      return length;
    }
  }
}

void TextCell::AppendTo(std::string& out) const {
  if (kind() == kHeap) {
    std::size_t length = 0;
    const char* text = heapText(length);
    out.append(text, length);
    return;
  }
  char buffer[32];
  out.append(buffer, CopyTo(buffer));
}

std::string TextCell::str() const {
  std::string text;
  AppendTo(text);
  return text;
}

std::optional<std::int64_t> TextCell::Billionths() const {
  if (kind() != kNumber) return std::nullopt;
  const std::int64_t value = billionths();
  return value == kNegativeZero ? 0 : value;
}

double TextCell::Parse() const {
  if (kind() == kNumber) {
    const std::int64_t value = billionths();
    if (value == kNegativeZero) return -0.0;
    // The text is exactly value / 10^9; reading it and rounding to nine decimals gives back
    // these billionths as long as the nearest double is within half a billionth, which holds
    // below 2^52 billionths.
    constexpr std::int64_t kExact = std::int64_t{1} << 52;
    if (value > -kExact && value < kExact) {
      return static_cast<double>(static_cast<long double>(value) / 1e9L);
    }
  }
  return ParseFloat(str());
}

bool TextCell::operator==(const TextCell& other) const {
  if (kind() != kHeap || other.kind() != kHeap) return bits_ == other.bits_;
  std::size_t a = 0, b = 0;
  const char* textA = heapText(a);
  const char* textB = other.heapText(b);
  return a == b && std::memcmp(textA, textB, a) == 0;
}

// Each text has exactly one encoding, so the text is compared in the cell's own encoding
// rather than by writing the cell's text (markers are looked for among millions of numbers).
bool TextCell::operator==(std::string_view text) const {
  switch (kind()) {
    case kNumber: {
      std::int64_t value = 0;
      bool negativeZero = false;
      if (!ReadBillionths(text, value, negativeZero)) return false;
      return (negativeZero ? kNegativeZero : value) == billionths();
    }
    case kInline:
      return text.size() <= kInlineCapacity && InlineBits(text) == bits_;
    default: {
      std::size_t length = 0;
      const char* own = heapText(length);
      return std::string_view(own, length) == text;
    }
  }
}

}  // namespace qlr
