#pragma once
// Reading one line of DSFTool's text form. Lines are recognised by a keyword they contain, in
// any letter case, and split into words at blanks only (a run of blanks is one separator,
// leading blanks are skipped). A tile's text has millions of lines, so neither test allocates.

#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace qlr {

// The keywords of the DSF text that the mesh steps and the writers look for.
namespace dsf_keyword {
inline constexpr std::string_view TerrainDef = "TERRAIN_DEF";
inline constexpr std::string_view BeginPatch = "BEGIN_PATCH";
inline constexpr std::string_view EndPatch = "END_PATCH";
inline constexpr std::string_view BeginList = "BEGIN_PRIMITIVE 0";
inline constexpr std::string_view BeginStrip = "BEGIN_PRIMITIVE 1";
inline constexpr std::string_view BeginFan = "BEGIN_PRIMITIVE 2";
inline constexpr std::string_view BeginPrimitive = "BEGIN_PRIMITIVE";
inline constexpr std::string_view EndPrimitive = "END_PRIMITIVE";
}  // namespace dsf_keyword

// True when the line contains the keyword, ASCII letters compared without regard to case.
bool LineContains(std::string_view line, std::string_view keyword);

// True when the line contains any of the keywords; one scan of the line when every keyword
// holds the same character without letter case (as "_" in the DSF keywords).
bool LineContainsAny(std::string_view line, std::initializer_list<std::string_view> keywords);

// Word n of the line, counted from 1; empty when the line has fewer words.
std::string_view LineWord(std::string_view line, std::size_t n);

// The first `count` words of the line into words[0 .. count - 1] (missing words empty).
void SplitLineWords(std::string_view line, std::string_view* words, std::size_t count);

}  // namespace qlr
