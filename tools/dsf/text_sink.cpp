/*
 * Flush does nothing for an in-memory sink or an empty buffer. It clears the buffer only after a
 * complete write, so a failed write keeps the text.
 */
#include "dsf/text_sink.h"

#include <stdexcept>

namespace qlr::dsf {

void TextSink::Flush() {
  if (!file_ || buffer_.empty()) return;
  if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    throw std::runtime_error("cannot write the text");
  }
  buffer_.clear();
}

}  // namespace qlr::dsf
