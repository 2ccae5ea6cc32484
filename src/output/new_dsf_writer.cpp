#include "output/new_dsf_writer.h"

#include <string>

#include "output/dsf_folders.h"
#include "output/dsf_into_place.h"
#include "output/new_dsf_conversion.h"
#include "output/new_dsf_text.h"
#include "project/numbers.h"

namespace qlr {

namespace {

// The text is only the way to the DSF: it goes on every way out of the step, unless debug
// output mode keeps it for inspection.
class TextRemoval {
 public:
  TextRemoval(const std::string& path, bool keep) : path_(path), keep_(keep) {}
  ~TextRemoval() {
    if (!keep_) RemoveQuietly(path_);
  }
  TextRemoval(const TextRemoval&) = delete;
  TextRemoval& operator=(const TextRemoval&) = delete;

 private:
  std::string path_;
  bool keep_;
};

}  // namespace

void WriteNewDSF(Generation& gen, RunContext& ctx) {
  if (gen.tables.FinalGoodTris.empty() && gen.tables.GoodEdgeTris.empty()) return;

  const std::string base = CreateDSFFolders(gen, ctx);
  const std::string tileNumber = FormatNumber(gen.DSFIndex + 1, 1, 0);
  const std::string textPath = base + ".newdsf.txt";
  ctx.LogMessage("Writing new DSF " + tileNumber, true);
  const TextRemoval removal(textPath, gen.flags.DebugOutput);
  WriteNewDSFText(gen, ctx, textPath);
  ConvertNewDSF(gen, ctx, textPath, base, tileNumber);
}

}  // namespace qlr
