// Telling a whole DSF from what a DSFTool that exits 0 can leave: a file cut short, a wrong
// digest, atoms that do not run from the header exactly to the digest.

#include "platform/dsf_envelope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/dsf_bytes.h"
#include "support/test_files.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using test::DSFAtom;
using test::DSFFile;

// A test name, the bytes written as the file, and whether IsCompleteDSF must accept them.
struct EnvelopeCase {
  std::string name;
  std::string bytes;
  bool complete;
};

// Hand-built files come first, then the shared broken samples from the test support. 5 << 19 is
// 2,621,440 payload bytes.
std::vector<EnvelopeCase> EnvelopeCases() {
  std::vector<EnvelopeCase> cases = {
      {"OneAtom", test::CompleteDSF("new DSF"), true},
      {"SeveralAtomsOneOfThemEmpty", DSFFile(DSFAtom("HEAD", "p") + DSFAtom("DEFN", "") + DSFAtom("CMDS", "xyz")),
       true},
      // Hashed in several reads.
      {"LargerThanOneRead", DSFFile(DSFAtom("CMDS", std::string(5 << 19, 'x'))), true},
      {"Empty", "", false},
      {"NotADSF", "this is not a DSF, though long enough to be one", false},
      {"SevenZipArchive", std::string("7z\xBC\xAF\x27\x1C", 6) + std::string(40, '\0'), false},
      {"LaterVersion", DSFFile(DSFAtom("HEAD", "p"), 2), false},
      {"AtomSmallerThanItsOwnHeader", DSFFile(DSFAtom("HEAD", "payload", 4)), false},
      {"AtomRunsIntoTheDigest", DSFFile(DSFAtom("HEAD", "payload", 8 + 8)), false},
      {"BytesBetweenTheLastAtomAndTheDigest", DSFFile(DSFAtom("HEAD", "payload") + "xyz"), false},
  };
  // Every shared broken sample keeps its own name and must be rejected.
  for (test::BrokenDSF& broken : test::BrokenDSFs()) cases.push_back({broken.name, broken.bytes, false});
  return cases;
}

class DSFEnvelope : public ::testing::TestWithParam<EnvelopeCase> {};

// Each case writes a fresh tile.dsf in its own temporary folder, so no case sees another's file.
TEST_P(DSFEnvelope, IsCompleteOnlyWhenTheAtomsRunToAMatchingDigest) {
  test::TempDir dir;
  const fs::path dsf = dir / "tile.dsf";
  test::WriteFile(dsf, GetParam().bytes);
  EXPECT_EQ(IsCompleteDSF(dsf.string()), GetParam().complete);
}

// Test names come from the case names, so each one must be unique and a valid gtest name.
INSTANTIATE_TEST_SUITE_P(Cases, DSFEnvelope, ::testing::ValuesIn(EnvelopeCases()),
                         [](const auto& info) { return info.param.name; });

// A missing path and a folder named like a DSF must both give false without throwing.
TEST(DSFEnvelopeOfNoFile, IsNotComplete) {
  test::TempDir dir;
  EXPECT_FALSE(IsCompleteDSF((dir / "missing.dsf").string()));
  fs::create_directory(dir / "folder.dsf");
  EXPECT_FALSE(IsCompleteDSF((dir / "folder.dsf").string()));
}

}  // namespace
}  // namespace qlr
