#pragma once
// Where each image's triangles stand in FinalGoodTris, found in one pass over the table (a
// search per image would cross a table of millions of columns once for every image).

#include <vector>

#include "mesh/image_marker.h"
#include "project/text_tables.h"

namespace qlr {

// The block of image k = row * lonImages + column (counted from 0): the columns after the
// first marker of that cell up to the next marker or the end of the table. An image without a
// marker gets an empty block.
std::vector<ColumnRange> ImageBlocks(const TwoDimStrArray& table, int lonImages, int latImages);

}  // namespace qlr
