#pragma once
// Prints a stand-in container as DSFTool prints a DSF (--dsf2text).

#include <string>
#include <vector>

#include "dsf/dsf_container.h"
#include "dsf/text_sink.h"

namespace qlr::dsf {

// The first line DSFTool writes after "I".
inline constexpr std::string_view kVersionLine = "800 written by DSFTool 2.4.0-b1";

// Writes the whole text of a container read from sourceName in DSFTool's form: the point-pool
// comments, the definitions, then the body grouped as DSFTool groups it (objects, polygons,
// patches, and the network segments inside the last patch). rasterFiles names, for each raster
// in order, the raw file its RASTER_DATA line points to. Returns the result code written in the
// last line: 0, or 4 when the commands turn out damaged (no body is printed then).
int WriteDsfText(const Container& container, const std::string& sourceName,
                 const std::vector<std::string>& rasterFiles, TextSink& out);

// The text for a file that could not be read: the header and "# Result code: " + resultCode.
void WriteFailedText(const std::string& sourceName, int resultCode, TextSink& out);

}  // namespace qlr::dsf
