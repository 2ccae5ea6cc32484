/*
 * Computes the MD5 of the input with nettle in a single update. The result is the 16 raw digest
 * bytes, not hex text.
 */
#include "dsf/md5_digest.h"

#include <nettle/md5.h>

#include <cstdint>

namespace qlr::dsf {

// Keeps the header's size in step with nettle's.
static_assert(kDigestSize == MD5_DIGEST_SIZE);

std::string MD5Digest(std::string_view bytes) {
  md5_ctx context;
  md5_init(&context);
  md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
  std::string digest(kDigestSize, '\0');
  md5_digest(&context, digest.size(), reinterpret_cast<std::uint8_t*>(digest.data()));
  return digest;
}

}  // namespace qlr::dsf
