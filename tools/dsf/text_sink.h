#pragma once
// Collects text lines with the chosen line end, either in memory or flushed to a file in large
// blocks (a tile's text runs to hundreds of megabytes).

#include <cstdio>
#include <string>
#include <string_view>

namespace qlr::dsf {

class TextSink {
 public:
  // With file == nullptr the text stays in memory (see text()).
  TextSink(std::FILE* file, bool crlf) : file_(file), lineEnd_(crlf ? "\r\n" : "\n") {}

  void Append(std::string_view text) { buffer_ += text; }
  void Append(const char* begin, const char* end) { buffer_.append(begin, end); }
  void EndLine() {
    buffer_ += lineEnd_;
    if (file_ && buffer_.size() >= kFlushSize) Flush();
  }
  void Line(std::string_view text) {
    Append(text);
    EndLine();
  }
  // Writes what is buffered to the file; throws std::runtime_error when writing fails.
  void Flush();
  std::string& text() { return buffer_; }

 private:
  static constexpr std::size_t kFlushSize = std::size_t{1} << 22;
  std::FILE* file_;
  std::string_view lineEnd_;
  std::string buffer_;
};

}  // namespace qlr::dsf
