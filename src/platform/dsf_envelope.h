#pragma once
// Whether a DSF file that DSFTool wrote is whole. DSFTool does not check its writes: on a full
// disk it leaves a file cut short, which still begins with "XPLNEDSF", and exits 0. X-Plane
// refuses such a file, so it must never replace a DSF that X-Plane can read.
//
// Every DSF is framed the same way (integers little-endian): "XPLNEDSF", a 32-bit version (1),
// top-level atoms (a 32-bit ID and a 32-bit size that counts the 8 bytes of these two), and last
// the 16-byte MD5 digest of every byte before it.

#include <string>

namespace qlr {

// True when the file is a whole DSF: the header, atoms that follow each other from the header
// exactly up to the digest, and a digest that matches. Reads the file as a stream (a tile can be
// hundreds of megabytes); a file that cannot be read is not whole. Never throws.
bool IsCompleteDSF(const std::string& path);

}  // namespace qlr
