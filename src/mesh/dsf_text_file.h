#pragma once
// Reading DSFTool's text of a tile into DSFLines.

#include <string>

#include "mesh/kept_dsf_text.h"
#include "project/text_lines.h"

namespace qlr {

// Reads the whole text of the tile (DSFTextPath) into lines, then deletes the file unless
// keepText (a file that cannot be deleted stays). Throws DSFImportError naming the tile when
// there is no text (DSFTool did not write one) or when its last line that is not blank is not
// "# Result code: 0" (DSFTool failed, or the text is cut short; the text is then not read, and
// deleted all the same unless keepText); std::runtime_error when the file cannot be read.
void ReadDSFText(const std::string& dsf, bool keepText, TextLines& lines);

}  // namespace qlr
