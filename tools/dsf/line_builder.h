#pragma once
// Builds one DSF text line in a fixed buffer: a command followed by numbers. Printing a tile
// means tens of millions of numbers, so this avoids allocation per line.

#include <cstdint>
#include <cstring>
#include <string_view>

#include "dsf/dsf_number.h"
#include "dsf/text_sink.h"

namespace qlr::dsf {

// Coordinates, elevations, normals and texture values are printed with nine decimals.
inline constexpr int kCoordDecimals = 9;

class LineBuilder {
 public:
  explicit LineBuilder(std::string_view command) { Text(command); }
  LineBuilder(const LineBuilder&) = delete;  // end_ points into buffer_
  LineBuilder& operator=(const LineBuilder&) = delete;

  LineBuilder& Text(std::string_view text) {
    std::memcpy(end_, text.data(), text.size());
    end_ += text.size();
    return *this;
  }
  LineBuilder& Fixed(dsf::Fixed value, int decimals = kCoordDecimals) {
    *end_++ = ' ';
    end_ = WriteFixed(end_, value, decimals);
    return *this;
  }
  LineBuilder& Integer(std::int64_t value) {
    *end_++ = ' ';
    end_ = WriteInteger(end_, value);
    return *this;
  }
  void To(TextSink& out) {
    out.Append(buffer_, end_);
    out.EndLine();
  }

 private:
  // The longest line built is a vertex of ten values (under 350 characters); Text() is given
  // only short command words.
  char buffer_[512];
  char* end_ = buffer_;
};

}  // namespace qlr::dsf
