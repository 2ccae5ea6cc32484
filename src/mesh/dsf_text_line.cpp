/*
 * Finds keywords in a line without regard to letter case, and splits lines into blank-separated
 * words, all through string_views into the caller's line. LineContains and LineContainsAny use
 * memchr to jump between places of one caseless character of the keyword. A full comparison runs
 * only at those places. LineWord and SplitLineWords share one scan: skip blanks, then take the run
 * up to the next blank.
 */
#include "mesh/dsf_text_line.h"

#include <cstring>

namespace qlr {

namespace {

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Reads keyword.size() bytes from text, so callers must guarantee that many bytes exist from that
// point.
bool EqualsNoCase(const char* text, std::string_view keyword) {
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    if (UpperAscii(text[i]) != UpperAscii(keyword[i])) return false;
  }
  return true;
}

// A character of the keyword that has no letter case: every occurrence of the keyword holds it
// at the same offset, so only the places of that byte (found with memchr) need a full compare.
// Keywords without one are searched place by place.
std::size_t CaselessAnchor(std::string_view keyword) {
  for (std::size_t i = 0; i < keyword.size(); ++i) {
    // A character is caseless when upper-casing leaves it unchanged and it is not an uppercase
    // letter, so '_', digits and blanks qualify. For "TERRAIN_DEF" the anchor is 7.
    if (UpperAscii(keyword[i]) == keyword[i] && !(keyword[i] >= 'A' && keyword[i] <= 'Z')) return i;
  }
  return std::string_view::npos;
}

}  // namespace

bool LineContains(std::string_view line, std::string_view keyword) {
  if (keyword.empty()) return true;
  if (line.size() < keyword.size()) return false;
  const std::size_t anchor = CaselessAnchor(keyword);
  // This is the last offset at which the keyword still fits. A 20-character line and an
  // 11-character keyword give 9.
  const std::size_t lastStart = line.size() - keyword.size();
  if (anchor == std::string_view::npos) {
    for (std::size_t start = 0; start <= lastStart; ++start) {
      if (EqualsNoCase(line.data() + start, keyword)) return true;
    }
    return false;
  }
  const char mark = keyword[anchor];
  const char* p = line.data() + anchor;
  // memchr searches only offsets anchor .. lastStart + anchor. With lastStart 9 and anchor 7 that
  // is offsets 7 to 16, so every hit leaves room for the whole keyword.
  const char* const stop = line.data() + lastStart + anchor + 1;  // one past the last anchor place
  while (p < stop) {
    p = static_cast<const char*>(std::memchr(p, mark, static_cast<std::size_t>(stop - p)));
    if (p == nullptr) return false;
    // p - anchor is the candidate start, which lies between 0 and lastStart.
    if (EqualsNoCase(p - anchor, keyword)) return true;
    ++p;
  }
  return false;
}

bool LineContainsAny(std::string_view line, std::initializer_list<std::string_view> keywords) {
  // The fixed array avoids allocation; with more than eight keywords the function falls back to
  // one scan per keyword.
  constexpr std::size_t kMaxKeywords = 8;
  std::size_t anchors[kMaxKeywords];
  char mark = 0;
  bool shared = keywords.size() <= kMaxKeywords;
  std::size_t k = 0;
  for (std::string_view keyword : keywords) {
    if (!shared) break;
    const std::size_t anchor = CaselessAnchor(keyword);
    // One scan is enough only when every keyword has an anchor and all anchors are the same byte.
    // An empty keyword has none, so it takes the fallback, where LineContains returns true.
    shared = anchor != std::string_view::npos && (k == 0 || keyword[anchor] == mark);
    if (shared) mark = keyword[anchor];
    anchors[k++] = anchor;
  }
  if (!shared) {
    for (std::string_view keyword : keywords) {
      if (LineContains(line, keyword)) return true;
    }
    return false;
  }
  // Each occurrence of a keyword has the shared byte at start + anchor, so visiting every place of
  // that byte finds any match.
  for (const char* p = line.data(); p < line.data() + line.size(); ++p) {
    p = static_cast<const char*>(
        std::memchr(p, mark, static_cast<std::size_t>(line.data() + line.size() - p)));
    if (p == nullptr) return false;
    const auto at = static_cast<std::size_t>(p - line.data());
    k = 0;
    for (std::string_view keyword : keywords) {
      const std::size_t anchor = anchors[k++];
      // These checks keep the compared range inside the line. An '_' at offset 3 matches
      // "END_PRIMITIVE" (anchor 3) from offset 0, but "BEGIN_PATCH" (anchor 5) is not tried there.
      if (at >= anchor && at - anchor + keyword.size() <= line.size() &&
          EqualsNoCase(p - anchor, keyword)) {
        return true;
      }
    }
  }
  return false;
}

// Once the line is used up, each remaining word is an empty view at its end.
void SplitLineWords(std::string_view line, std::string_view* words, std::size_t count) {
  std::size_t i = 0;
  const std::size_t size = line.size();
  for (std::size_t w = 0; w < count; ++w) {
    while (i < size && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < size && line[i] != ' ') ++i;
    words[w] = line.substr(start, i - start);
  }
}

std::string_view LineWord(std::string_view line, std::size_t n) {
  if (n == 0) return {};
  std::size_t i = 0;
  const std::size_t size = line.size();
  for (std::size_t w = 1;; ++w) {
    while (i < size && line[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < size && line[i] != ' ') ++i;
    if (w == n) return line.substr(start, i - start);
    // The scan stops at the end of the line. For "A B" and n = 3, words 1 and 2 are read, then the
    // result is empty.
    if (i >= size) return {};
  }
}

}  // namespace qlr
