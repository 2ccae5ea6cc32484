// The beach-exclusion DSF end to end through the DSFTool stand-in behind the wine shim: a first
// run makes it, a second run over another part of the tile merges its exclusion in, and the DSF
// converted back holds both, with LF and with CR LF text as DSFTool on Windows writes it, also
// for an installation whose path names the overlay property.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "output/beach_exclusion.h"
#include "output/output_fixtures.h"
#include "output/tool_runner_scope.h"
#include "platform/tool_process.h"

namespace qlr {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using Entries = std::vector<LogEntry>;

std::string Tool(const std::string& name) { return std::string(QUILLMERE_TOOLS_DIR) + "/" + name; }

// Scoped DSFTOOL_CRLF: the stand-in then writes CR LF line ends, as DSFTool on Windows does.
class ScopedLineEnds {
 public:
  explicit ScopedLineEnds(bool crlf) { setenv("DSFTOOL_CRLF", crlf ? "1" : "0", 1); }
  ~ScopedLineEnds() { unsetenv("DSFTOOL_CRLF"); }
};

struct ExclusionToolsCase {
  const char* name;
  bool crlf;
  const char* installation;  // the X-Plane folder, under the test's folder
};

const ExclusionToolsCase kExclusionToolsCases[] = {
    {"LF", false, "X-Plane"},
    {"CRLF", true, "X-Plane"},
    // DSFTool's text of the exclusion DSF then names "sim/overlay" in its "# file:" line.
    {"InstallationUnderAFolderNamedSimOverlay", false, "sim/overlay/X-Plane"},
};

class ExclusionWithTools : public ::testing::TestWithParam<ExclusionToolsCase> {
 protected:
  ExclusionWithTools() : lineEnds(GetParam().crlf), scope(run.gen, runner) {
    run.Use(test::ExampleGridSettings(2, 1));
    run.gen.settings.cmboMethod = MethodNewMesh;
    run.gen.settings.chkCoverWater = true;
    run.AddTile(-89, 33);
    run.gen.paths.DSFToolPath = Tool("dsftool");
    run.gen.paths.XPlanePath = Installation().string();
    fs::create_directories(Installation() / "Custom Scenery");
  }

  fs::path Installation() const { return run.dir / GetParam().installation; }

  void SetArea(double west, double east, double south, double north) {
    run.gen.globals.AreaWest = west;
    run.gen.globals.AreaEast = east;
    run.gen.globals.AreaSouth = south;
    run.gen.globals.AreaNorth = north;
  }

  std::string X() const {
    return (Installation() / "Custom Scenery/0QLRexcludes0/Earth nav data/+30-090/+33-089.dsf").string();
  }

  // The exclusion lines of the DSF as the stand-in gives them back.
  Lines ExclusionsOfX() {
    const std::string text = (run.dir / "check.txt").string();
    EXPECT_EQ(runner.Run({{Tool("dsftool"), true}, {"--dsf2text", false}, {X(), true}, {text, true}}), 0);
    const Lines lines = test::ReadLines(text);
    EXPECT_EQ(lines.empty() ? "" : lines.back(), GetParam().crlf ? "# Result code: 0\r" : "# Result code: 0");
    Lines exclusions;
    for (const std::string& line : lines) {
      if (line.starts_with("PROPERTY sim/exclude_bch")) exclusions.push_back(line.substr(0, line.find('\r')));
    }
    return exclusions;
  }

  test::ScopedPathPrepend toolsOnPath{QUILLMERE_TOOLS_DIR};
  ScopedLineEnds lineEnds;
  test::OutputRun run;
  ToolProcess runner;
  ToolRunnerScope scope;
};

TEST_P(ExclusionWithTools, ASecondRunMergesItsExclusionIntoTheFirst) {
  SetArea(-89.5, -88.5, 33.25, 33.5);
  AddBeachExclusion(run.gen, run.ctx);
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting new exclude DSF 1", true}}));
  EXPECT_EQ(ExclusionsOfX(),
            Lines{"PROPERTY sim/exclude_bch -89.000000000/33.250000000/-88.500000000/33.500000000"});

  SetArea(-88.5, -88.25, 33.75, 34.25);
  AddBeachExclusion(run.gen, run.ctx);
  const std::string root = (Installation() / "Custom Scenery/0QLRexcludes0").string();
  EXPECT_EQ(run.ctx.logEntries(), (Entries{{"Converting new exclude DSF 1", true},
                                           {"Converting exclude DSF 1", true},
                                           {"QLR exclude path = " + root, false},
                                           {"Reading exclude DSF 1", true},
                                           {"Converting new exclude DSF 1", true}}));
  EXPECT_EQ(ExclusionsOfX(),
            (Lines{"PROPERTY sim/exclude_bch -88.500000000/33.750000000/-88.250000000/34.000000000",
                   "PROPERTY sim/exclude_bch -89.000000000/33.250000000/-88.500000000/33.500000000"}));
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(fs::path(X()).parent_path())) {
    beside.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(beside, Lines{"+33-089.dsf"}) << "the texts are gone";
}

INSTANTIATE_TEST_SUITE_P(Cases, ExclusionWithTools, ::testing::ValuesIn(kExclusionToolsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qlr
