#pragma once
// The lines of a text file held as one buffer with line offsets: a DSF tile's text runs to
// hundreds of megabytes, and a string per line would double that. Lines end in LF, CR LF or
// CR; the line end is not part of the line.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

class TextLines {
 public:
  // Replaces the contents with the lines of the file; throws std::runtime_error naming the file
  // when it cannot be opened or read.
  void LoadFile(const std::string& path);
  // Replaces the contents with the lines of a text (for tests and small texts).
  void LoadText(std::string text);
  void clear();

  std::size_t size() const { return starts_.size(); }
  bool empty() const { return starts_.empty(); }
  std::string_view operator[](std::size_t i) const {
    return std::string_view(buffer_.data() + starts_[i], lengths_[i]);
  }
  // Bytes of text held (line ends included).
  std::size_t byteSize() const { return buffer_.size(); }

  // Lines [first, end) with their line ends as they stand in the buffer, when each of them ends
  // in a single LF (as written text ends its lines); nothing for a text with CR line ends or
  // when the last of them is the text's last line without a line end. Lets a writer copy a run
  // of unchanged lines in one piece.
  std::optional<std::string_view> LinesWithLineFeeds(std::size_t first, std::size_t end) const {
    if (first >= end || hasCarriageReturn_) return std::nullopt;
    const std::size_t stop = starts_[end - 1] + lengths_[end - 1];
    if (stop >= buffer_.size()) return std::nullopt;
    return std::string_view(buffer_.data() + starts_[first], stop + 1 - starts_[first]);
  }

 private:
  void Index();

  std::string buffer_;
  std::vector<std::uint64_t> starts_;
  std::vector<std::uint32_t> lengths_;
  bool hasCarriageReturn_ = false;
};

}  // namespace qlr
