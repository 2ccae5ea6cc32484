// The walk over a tile's text: which lines it reads as terrain definitions, which patches it
// skips, the triangles of lists, strips and fans with their anchor lines, the line each pass
// goes on with, and how it meets damaged texts.

#include "mesh/dsf_walk.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dsf_text_builder.h"
#include "mesh/dsf_text_line.h"

namespace qlr {
namespace {

using test::DSFTextBuilder;
// Vertex lines in vertex order, then the anchor line.
using Tri = std::array<std::size_t, 4>;

// Records what the walk reports: terrain definition lines, each triangle as its three vertex lines
// plus anchor line (expanded by ForEachTriangle), and the line each pass continues at.
struct WalkRecord final : DSFWalkHandler {
  std::vector<std::size_t> terrainDefs;
  std::vector<Tri> triangles;
  std::vector<std::size_t> passes;  // the next line after every pass

  void TerrainDef(std::size_t line) override { terrainDefs.push_back(line); }
  void Primitive(const DSFPrimitive& p) override {
    ForEachTriangle(p, [this](const DSFTriangleLines& t) {
      triangles.push_back({t.vertex[0], t.vertex[1], t.vertex[2], t.anchor});
    });
  }
  void PassDone(std::size_t next) override { passes.push_back(next); }
};

WalkRecord Walk(const DSFTextBuilder& b, bool coverWater = false) {
  const TextLines lines = b.Lines();
  WalkRecord record;
  // The walk reads the lines of the joined text, just as the import reads a text file.
  WalkDSFLines(lines, coverWater, record);
  return record;
}

std::vector<std::pair<double, double>> Points(int n) {
  std::vector<std::pair<double, double>> points;
  // Only the number of vertex lines matters to the walk; the coordinates just alternate latitude 0
  // and 0.05.
  for (int i = 0; i < n; ++i) points.emplace_back(0.1 * i, 0.05 * (i % 2));
  return points;
}

TEST(DSFWalk, TrianglesAndAnchorLinesOfListsStripsAndFans) {
  struct Case {
    const char* what;
    int kind;
    int vertices;
    std::vector<std::array<int, 4>> expected;  // offsets from the first vertex line
  };
  // In a strip, each pair of lines starting at offset 2k gives up to two triangles anchored at 2k,
  // and the second swaps its last two vertices. In a fan, every triangle shares the first line as
  // centre and anchor.
  const Case cases[] = {
      {"list of six lines: two triangles", 0, 6, {{0, 1, 2, 0}, {3, 4, 5, 3}}},
      {"strip of three lines", 1, 3, {{0, 1, 2, 0}}},
      {"strip of four lines: the second turns the other way, same anchor",
       1,
       4,
       {{0, 1, 2, 0}, {1, 3, 2, 0}}},
      {"strip of five lines", 1, 5, {{0, 1, 2, 0}, {1, 3, 2, 0}, {2, 3, 4, 2}}},
      {"strip of six lines", 1, 6, {{0, 1, 2, 0}, {1, 3, 2, 0}, {2, 3, 4, 2}, {3, 5, 4, 2}}},
      {"fan of five lines: all around the centre",
       2,
       5,
       {{0, 1, 2, 0}, {0, 2, 3, 0}, {0, 3, 4, 0}}},
  };
  for (const Case& c : cases) {
    DSFTextBuilder b = test::DSFHeader(2);
    b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
    const std::size_t j = b.Primitive(c.kind, Points(c.vertices));
    b.Add("END_PATCH");
    b.Add("# Result code: 0");
    std::vector<Tri> expected;
    // Offsets become absolute line numbers by adding j, the first vertex line.
    for (const auto& e : c.expected) expected.push_back({j + e[0], j + e[1], j + e[2], j + e[3]});
    EXPECT_EQ(Walk(b).triangles, expected) << c.what;
  }
}

TEST(DSFWalk, PatchesItSkips) {
  struct Case {
    const char* head;
    bool coverWater;
    bool read;
  };
  // A patch is skipped when word 5 is exactly "2", or when word 2 is exactly "0" and Cover Water
  // is off.
  const Case cases[] = {
      {"BEGIN_PATCH 1 0.0 -1.0 2 5", false, false},  // overlay flags skip whatever the terrain
      {"BEGIN_PATCH 0 0.0 -1.0 2 5", true, false},
      {"BEGIN_PATCH 3 0.0 -1.0 2 7", true, false},
      {"BEGIN_PATCH 0 0.0 -1.0 1 5", false, false},      // water without Cover Water
      {"BEGIN_PATCH 0 0.0 -1.0 1 5", true, true},        // water with it
      {"BEGIN_PATCH   0   0.0 -1.0 1 5", false, false},  // runs of blanks are one separator
      {"BEGIN_PATCH 1 0.0 -1.0 1 5", false, true},
      {"BEGIN_PATCH 1 0.0 -1.0 3 5", false, true},  // only the whole word "2" skips
      {"BEGIN_PATCH 1 0.0 -1.0 22 5", false, true},
      {"BEGIN_PATCH 00 0.0 -1.0 1 5", false, true},  // only the whole word "0" is water
      {"begin_patch 0 0.0 -1.0 1 5", false, false},  // recognised in any letter case
  };
  for (const Case& c : cases) {
    DSFTextBuilder b = test::DSFHeader(1);
    const std::size_t head = b.Add(c.head);
    b.Primitive(0, Points(3));
    const std::size_t end = b.Add("END_PATCH");
    b.Add("# Result code: 0");
    const WalkRecord r = Walk(b, c.coverWater);
    EXPECT_EQ(r.triangles.size(), c.read ? 1u : 0u) << c.head << " cover water " << c.coverWater;
    if (!c.read) {
      // The skipped patch is passed in one step, to the line after its end.
      ASSERT_LT(head, r.passes.size());
      EXPECT_EQ(r.passes[head], end + 1) << c.head;
    }
  }
}

TEST(DSFWalk, TerrainDefinitionsInAnyCase) {
  DSFTextBuilder b;
  for (const char* line :
       {"I", "800", "DSF2TEXT", "", "TERRAIN_DEF terrain_Water", "terrain_def lower.ter",
        "Terrain_Def mixed.ter", "POLYGON_DEF lib/forest.for", "# Result code: 0"}) {
    b.Add(line);
  }
  EXPECT_EQ(Walk(b).terrainDefs, (std::vector<std::size_t>{4, 5, 6}));
}

TEST(DSFWalk, WhereEachPassGoesOn) {
  DSFTextBuilder b = test::DSFHeader(0);
  b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
  const std::size_t list = b.Primitive(0, Points(6));
  const std::size_t strip = b.Primitive(1, Points(5));
  const std::size_t fan = b.Primitive(2, Points(4));
  b.Add("END_PATCH");
  const WalkRecord r = Walk(b);
  std::vector<std::size_t> passes;
  for (std::size_t l = 0; l < b.size();) {
    std::size_t next = l + 1;
    // A list of six vertices at list to list + 5 has its END_PRIMITIVE at list + 6.
    if (l == list - 1) next = list + 6;    // a list ends on its END_PRIMITIVE line
    // Five vertices form pairs at strip, strip + 2 and strip + 4, so the pass stops at strip + 4,
    // and the END_PRIMITIVE at strip + 5 is then passed alone.
    if (l == strip - 1) next = strip + 4;  // a strip on the first line of its last pair
    if (l == fan - 1) next = fan + 4;      // a fan on its END_PRIMITIVE line
    passes.push_back(next);
    l = next;
  }
  EXPECT_EQ(r.passes, passes);
}

// Damaged texts: the walk never reads past the last line and yields what the lines hold.
TEST(DSFWalk, DamagedTexts) {
  {
    WalkRecord r = Walk(DSFTextBuilder());
    EXPECT_TRUE(r.passes.empty() && r.triangles.empty() && r.terrainDefs.empty()) << "no line";
  }
  struct Case {
    const char* what;
    // Writes the text after the header; returns the triangles the walk must yield.
    std::function<std::vector<Tri>(DSFTextBuilder&)> write;
  };
  const Case cases[] = {
      {"a list without END_PRIMITIVE ends where the next primitive begins",
       [](DSFTextBuilder& b) {
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         // The list has no END_PRIMITIVE, so it stops at the next BEGIN_PRIMITIVE and still yields
         // its one triangle.
         const std::size_t j = b.Primitive(0, Points(3), false);
         const std::size_t k = b.Primitive(2, Points(3));
         b.Add("END_PATCH");
         return std::vector<Tri>{{j, j + 1, j + 2, j}, {k, k + 1, k + 2, k}};
       }},
      {"a strip without END_PRIMITIVE at the end of the text",
       [](DSFTextBuilder& b) {
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         const std::size_t j = b.Primitive(1, Points(4), false);
         // Both strip triangles come from the first pair, anchored at j, even though the text ends
         // without END_PRIMITIVE.
         return std::vector<Tri>{{j, j + 1, j + 2, j}, {j + 1, j + 3, j + 2, j}};
       }},
      {"a fan cut short by END_PATCH",
       [](DSFTextBuilder& b) {
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         const std::size_t c = b.Primitive(2, Points(4), false);
         b.Add("END_PATCH");
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         const std::size_t k = b.Primitive(0, Points(3));
         b.Add("END_PATCH");
         // The fan's two triangles survive END_PATCH in place of END_PRIMITIVE, and the next patch
         // is read normally.
         return std::vector<Tri>{{c, c + 1, c + 2, c}, {c, c + 2, c + 3, c}, {k, k + 1, k + 2, k}};
       }},
      {"primitives of fewer than three vertex lines, and a list's left-over lines",
       [](DSFTextBuilder& b) {
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         // Two list lines, one strip line and an empty fan each yield nothing.
         b.Primitive(0, Points(2));
         b.Primitive(1, Points(1));
         b.Primitive(2, {});
         const std::size_t j = b.Primitive(0, Points(5));
         b.Add("END_PATCH");
         // Of the five list lines only j to j + 2 form a triangle; the two left over are dropped.
         return std::vector<Tri>{{j, j + 1, j + 2, j}};
       }},
      {"a skipped patch without END_PATCH ends where the next patch begins; the last runs to the "
       "end of the text",
       [](DSFTextBuilder& b) {
         // Flags 2 skips this patch up to the next BEGIN_PATCH, since it has no END_PATCH.
         b.Add("BEGIN_PATCH 1 0.0 -1.0 2 5");
         b.Primitive(0, Points(3));
         b.Add("BEGIN_PATCH 1 0.0 -1.0 1 5");
         const std::size_t j = b.Primitive(0, Points(3));
         b.Add("END_PATCH");
         // A water patch with Cover Water off and no END_PATCH is skipped to the end of the text.
         b.Add("BEGIN_PATCH 0 0.0 -1.0 1 5");
         b.Primitive(0, Points(3));
         return std::vector<Tri>{{j, j + 1, j + 2, j}};
       }},
  };
  for (const Case& c : cases) {
    DSFTextBuilder b = test::DSFHeader(0);
    const std::vector<Tri> expected = c.write(b);
    const WalkRecord r = Walk(b);
    EXPECT_EQ(r.triangles, expected) << c.what;
    ASSERT_FALSE(r.passes.empty());
    // The last pass ends exactly at the line count, never beyond it.
    EXPECT_EQ(r.passes.back(), b.size()) << c.what;
    for (std::size_t i = 1; i < r.passes.size(); ++i) {
      EXPECT_GT(r.passes[i], r.passes[i - 1]) << c.what << ": every pass moves on";
    }
  }
}

// The walk as a plain reading of its rules, testing only the lines it names: on every text
// DSFTool writes, the guarded walk must see exactly this.
struct LiteralWalk {
  const TextLines& lines;
  bool coverWater;
  WalkRecord record;

  // Has is false past the last line. The loops below stop only when their keyword is found, so
  // this walk is run only on texts that RandomWellFormedText writes.
  bool Has(std::size_t i, std::string_view keyword) const {
    return i < lines.size() && LineContains(lines[i], keyword);
  }
  void Triangle(std::size_t a, std::size_t b, std::size_t c, std::size_t anchor) {
    record.triangles.push_back({a, b, c, anchor});
  }
  void Run() {
    std::size_t l = 0;
    do {
      std::size_t next = l + 1;
      if (Has(l, "TERRAIN_DEF")) {
        record.TerrainDef(l);
      } else if (Has(l, "BEGIN_PATCH")) {
        const std::string_view flags = LineWord(lines[l], 5), terrain = LineWord(lines[l], 2);
        // Exact word comparisons, so "00" or "22" do not trigger a skip.
        if (flags == "2" || (terrain == "0" && !coverWater)) {
          next = l + 1;
          while (!Has(next, "END_PATCH")) ++next;
          // Goes on after the END_PATCH line.
          ++next;
        }
      } else if (Has(l, "BEGIN_PRIMITIVE 0")) {
        std::size_t j = l + 1;
        do {
          Triangle(j, j + 1, j + 2, j);
          j += 3;
        } while (!Has(j, "END_PRIMITIVE"));
        next = j;
      } else if (Has(l, "BEGIN_PRIMITIVE 1")) {
        std::size_t j = l + 1;
        for (;;) {
          // E.g. a strip of 4 at j: j + 1 is not END_PRIMITIVE, so it makes (j, j+1, j+2, j), and
          // j + 3 is not either, so it makes (j+1, j+3, j+2, j). Then j becomes j + 2 and j + 2 is
          // END_PRIMITIVE, so it stops.
          if (!Has(j + 1, "END_PRIMITIVE")) {
            Triangle(j, j + 1, j + 2, j);
            if (!Has(j + 3, "END_PRIMITIVE")) Triangle(j + 1, j + 3, j + 2, j);
          }
          j += 2;
          if (Has(j + 2, "END_PRIMITIVE") || Has(j + 1, "END_PRIMITIVE")) break;
        }
        next = j;
      } else if (Has(l, "BEGIN_PRIMITIVE 2")) {
        const std::size_t c = l + 1;
        std::size_t k = 0;
        do {
          Triangle(c, c + k + 1, c + k + 2, c);
          ++k;
        } while (!Has(c + k + 2, "END_PRIMITIVE"));
        next = c + k + 2;
      }
      // Every pass records where it continues, plain lines included.
      record.PassDone(next);
      l = next;
    } while (l < lines.size());
  }
};

// Builds a header with 0 to 3 definitions and sometimes a lower-case one, then 0 to 5 patches.
// Each patch has a random terrain word and flags, and 0 to 4 primitives, which are closed and
// ended as the rules require.
DSFTextBuilder RandomWellFormedText(std::mt19937& random) {
  auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  DSFTextBuilder b = test::DSFHeader(pick(4));
  if (pick(2)) b.Add("terrain_def lib/lower_case.ter");
  const char* terrains[] = {"0", "1", "00", "2"};
  const char* flags[] = {"1", "2", "3"};
  for (int patch = pick(6); patch > 0; --patch) {
    b.Add(std::string(pick(4) ? "BEGIN_PATCH " : "begin_patch ") + terrains[pick(4)] +
          " 0.000000 -1.000000 " + flags[pick(3)] + " 5");
    for (int primitive = pick(5); primitive > 0; --primitive) {
      const int kind = pick(3);
      // Lists take a multiple of three vertices (3 to 12); strips and fans take 3 to 11.
      const int count = kind == 0 ? 3 * (1 + pick(4)) : 3 + pick(9);
      b.Primitive(kind, Points(count));
      // The walk takes a segment line as a plain line and passes it in one step.
      if (pick(4) == 0) b.Add("BEGIN_SEGMENT 0 10 1 12.3 47.3 0.0");
    }
    b.Add("END_PATCH");
  }
  b.Add("# Result code: 0");
  return b;
}

TEST(DSFWalk, SeesWhatTheRulesSayOnEveryWellFormedText) {
  // A fixed seed makes the 400 texts the same on every run.
  std::mt19937 random(11);
  for (int i = 0; i < 400; ++i) {
    const DSFTextBuilder b = RandomWellFormedText(random);
    const TextLines lines = b.Lines();
    for (bool coverWater : {false, true}) {
      LiteralWalk literal{lines, coverWater, {}};
      literal.Run();
      WalkRecord guarded;
      WalkDSFLines(lines, coverWater, guarded);
      ASSERT_EQ(guarded.triangles, literal.record.triangles) << b.Text();
      ASSERT_EQ(guarded.terrainDefs, literal.record.terrainDefs) << b.Text();
      // The guarded walk must match the plain reading in every triangle, every definition and
      // every pass, with and without Cover Water.
      ASSERT_EQ(guarded.passes, literal.record.passes) << b.Text();
    }
  }
}

}  // namespace
}  // namespace qlr
