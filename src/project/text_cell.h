#pragma once
// One text of a vertex table. The tables keep every value as decimal text (texts are copied,
// compared and written verbatim), and a tile has millions of them, so a cell is 8 bytes:
//   - the text FormatNumber(v, 10, 9) writes (an optional "-", whole digits without leading
//     zeros, ".", exactly nine digits) is kept as its value in billionths;
//   - any other text of at most 7 bytes is kept inline;
//   - anything else lives on the heap.
// Each text has exactly one encoding, so two cells are equal exactly when their texts are.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr {

class TextCell {
 public:
  TextCell() noexcept = default;  // the empty text
  explicit TextCell(std::string_view text);
  TextCell(const TextCell& other);
  TextCell(TextCell&& other) noexcept : bits_(other.bits_) { other.bits_ = kEmpty; }
  TextCell& operator=(const TextCell& other);
  TextCell& operator=(TextCell&& other) noexcept;
  ~TextCell() { Release(); }

  // The text FormatNumber(value, NumberWidth, NumberDecimals) writes.
  static TextCell Number(double value);

  std::string str() const;
  void AppendTo(std::string& out) const;
  // Writes the text into out (at least 32 bytes, or size() bytes for heap texts); returns its length.
  std::size_t CopyTo(char* out) const;
  std::size_t size() const;
  bool empty() const { return bits_ == kEmpty; }

  // ParseFloat of the text, without building the text for numbers kept in billionths.
  double Parse() const;
  // The number in whole billionths when the text is one FormatNumber(v, 10, 9) writes, which
  // the cell keeps as such; nothing for any other text.
  std::optional<std::int64_t> Billionths() const;

  bool operator==(const TextCell& other) const;
  bool operator==(std::string_view text) const;

 private:
  // Low two bits tell the kind.
  static constexpr std::uint64_t kKindMask = 3;
  static constexpr std::uint64_t kNumber = 0;
  static constexpr std::uint64_t kInline = 1;
  static constexpr std::uint64_t kHeap = 2;
  static constexpr std::uint64_t kEmpty = kInline;  // inline text of length 0
  // The value in billionths that stands for "-0.000000000".
  static constexpr std::int64_t kNegativeZero = -(std::int64_t{1} << 61);

  std::uint64_t kind() const { return bits_ & kKindMask; }
  std::int64_t billionths() const { return static_cast<std::int64_t>(bits_) >> 2; }
  const char* heapText(std::size_t& length) const;
  // The bits of a text of at most 7 bytes kept inline.
  static std::uint64_t InlineBits(std::string_view text);
  void Assign(std::string_view text);
  void Release() noexcept;

  std::uint64_t bits_ = kEmpty;
};

}  // namespace qlr
