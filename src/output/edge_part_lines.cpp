#include "output/edge_part_lines.h"

#include "project/numbers.h"

namespace qlr {

namespace {

constexpr std::size_t kFirstTextureWord = 7;
// Longitude, latitude, elevation, normal X and normal Z.
constexpr std::size_t kSlotValues = 5;

// What follows word 6 of the line, from the start of word 7; empty when there is no word 7.
std::string_view FromTextureWord(std::string_view line) {
  std::size_t i = 0;
  for (std::size_t word = 1; word < kFirstTextureWord; ++word) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  while (i < line.size() && line[i] == ' ') ++i;
  return line.substr(i);
}

// The words of `rest`, each after one blank.
void WriteWords(std::string_view rest, TextFileWriter& out) {
  std::size_t i = 0;
  while (i < rest.size()) {
    const std::size_t start = i;
    while (i < rest.size() && rest[i] != ' ') ++i;
    out.Write(' ');
    out.Write(rest.substr(start, i - start));
    while (i < rest.size() && rest[i] == ' ') ++i;
  }
}

}  // namespace

void WriteEdgePartLines(const EdgePartColumns& entry, std::string_view textureLine,
                        TextFileWriter& out) {
  const std::string_view texture = FromTextureWord(textureLine);
  for (const VertexColumn& slot : entry) {
    if (slot[RowLon].Parse() == NoValue) continue;
    out.Write("PATCH_VERTEX");
    for (std::size_t row = 0; row < kSlotValues; ++row) {
      out.Write(' ');
      out.Write(slot[row]);
    }
    WriteWords(texture, out);
    out.Write('\n');
  }
}

}  // namespace qlr
