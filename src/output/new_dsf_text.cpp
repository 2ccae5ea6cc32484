#include "output/new_dsf_text.h"

#include "mesh/dsf_text_line.h"
#include "mesh/import_progress.h"
#include "output/new_patches.h"
#include "output/patch_rewrite.h"
#include "project/numbers.h"
#include "project/text_file_writer.h"

namespace qlr {

namespace {

constexpr std::string_view kCreationAgent = "sim/creation_agent";
constexpr std::string_view kResult = "Result";
constexpr int kProgressMaximum = 99;

// DSFTool's closing comment, "# Result code: 0". Only a comment whose words begin with "Result"
// counts: the "# file:" and RASTER_DATA lines carry the user's own paths, and a folder named
// "results" must not draw the new patches into the text a second time.
bool IsResultLine(std::string_view line) {
  const std::size_t hash = line.find_first_not_of(" \t");
  if (hash == std::string_view::npos || line[hash] != '#') return false;
  const std::size_t word = line.find_first_not_of(" \t", hash + 1);
  if (word == std::string_view::npos) return false;
  return LineContains(line.substr(word, kResult.size()), kResult);
}

class NewDSFTextPass {
 public:
  NewDSFTextPass(Generation& gen, TextFileWriter& out)
      : gen_(gen),
        lines_(gen.tables.DSFLines),
        out_(out),
        rewriter_(rewriteInput_, out) {}

  // Writes what line i stands for; returns the next line to look at.
  std::size_t Line(std::size_t i) {
    const std::string_view line = lines_[i];
    if (LineContains(line, kCreationAgent)) {
      out_.WriteLine("PROPERTY sim/creation_agent Quillmere v" + GetVersion());
    } else if (static_cast<std::int64_t>(i) == gen_.tables.LastTerrainDefLine) {
      for (const std::string& def : gen_.DefLines) out_.WriteLine(def);
      // A tile without object, polygon, network or raster definitions has its first patch right
      // after the terrain definitions. The import counted that patch's crossing triangles, so it
      // must be rewritten like every other: copied whole, it would keep its ground inside the
      // area and hold back the edge entries of every later patch.
      if (LineContains(line, dsf_keyword::BeginPatch)) return rewriter_.RewritePatch(i);
      out_.WriteLine(line);
    } else if (LineContains(line, dsf_keyword::BeginPatch)) {
      return rewriter_.RewritePatch(i);
    } else if (IsResultLine(line)) {
      WriteNewPatches(gen_, out_);
      out_.WriteLine(line);
    } else {
      out_.WriteLine(line);
    }
    return i + 1;
  }

 private:
  Generation& gen_;
  const TextLines& lines_;
  TextFileWriter& out_;
  PatchRewriteInput rewriteInput_{gen_.tables.DSFLines,
                                  gen_.tables.BadEdgePointIndex,
                                  gen_.tables.GoodEdgeTris,
                                  {gen_.globals.AreaWest, gen_.globals.AreaEast,
                                   gen_.globals.AreaSouth, gen_.globals.AreaNorth},
                                  gen_.flags.UseOverlays,
                                  gen_.settings.chkCoverWater};
  PatchRewriter rewriter_;
};

}  // namespace

void WriteNewDSFText(Generation& gen, RunContext& ctx, const std::string& path) {
  TextFileWriter out(path, WriteMode::Temporary);
  ctx.SetupProgress(0, kProgressMaximum, 1);
  {
    NewDSFTextPass pass(gen, out);
    ImportProgress progress(gen.tables.DSFLines.size(), ctx);
    for (std::size_t i = 0; i < gen.tables.DSFLines.size();) {
      i = pass.Line(i);
      progress.Passed(i);
    }
  }
  out.Close();
  gen.tables.DSFLines.clear();
  ctx.SetupProgress(0, kProgressMaximum, 1);
}

}  // namespace qlr
