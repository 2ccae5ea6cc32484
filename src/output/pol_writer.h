#pragma once
// The draped-polygon definitions of a draped-polygon run: one POL file per image in the
// scenery's "polygons" folder, naming the image (and its night image) as texture, with the
// image's size in metres, its drawing layer and its load centre.

#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

// Writes the POL files and sets gen.DefLines to one "POLYGON_DEF polygons/<file>" line per
// image in image-grid order. Throws std::runtime_error when a file cannot be written.
void WritePOLFiles(Generation& gen, RunContext& ctx);

}  // namespace qlr
