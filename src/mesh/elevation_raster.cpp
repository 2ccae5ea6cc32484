#include "mesh/elevation_raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "mesh/progress_interval.h"
#include "project/geo.h"
#include "project/numbers.h"
#include "project/program_state.h"
#include "project/run_context.h"

namespace qlr {

namespace {

// The raster's share of the tile from its south edge to the latitude.
double NorthFraction(const RasterPlacement& placement, double latitude) {
  if (!placement.mercator) return latitude - placement.south;
  const double south = MercatorOfDegrees(placement.south);
  return (MercatorOfDegrees(latitude) - south) / (MercatorOfDegrees(placement.south + 1) - south);
}

// Steps the progress bar about a hundred times over a table: after item i when i + 1 is a
// multiple of the interval for `span` items.
class HundredSteps {
 public:
  HundredSteps(long long span, RunContext& ctx) : every_(ProgressInterval(span, 100)), ctx_(ctx) {
    ctx_.SetupProgress(0, 99, 1);
  }
  void Done(std::size_t i) {
    if ((static_cast<long long>(i) + 1) % every_ == 0) ctx_.StepProgress();
  }

 private:
  long long every_;
  RunContext& ctx_;
};

class VertexSampler {
 public:
  VertexSampler(const ElevationRaster& raster, const RasterPlacement& placement)
      : raster_(raster), placement_(placement) {}

  void operator()(VertexColumn& column) const {
    // One-sided: an elevation below the marker counts as the marker too.
    if (column[RowElev].Parse() - ElevationFromRaster > VertexTolerance) return;
    column[RowElev] = TextCell::Number(SampleRaster(raster_, placement_, column[RowLon].Parse(),
                                                    column[RowLat].Parse()));
  }

 private:
  const ElevationRaster& raster_;
  const RasterPlacement& placement_;
};

// Reads the raster whole, with the messages on its kind; no value (and the message) when the
// file's size is none of a raster's. The file is closed again before any vertex is sampled.
std::optional<ElevationRaster> ReadRaster(const std::string& path, RunContext& ctx) {
  RasterFile file(path);
  const std::optional<RasterKind> kind = RasterKindOfFileSize(file.bytes());
  if (!kind) {
    ctx.LogMessage(
        "The file " + path + " does not appear to be a valid SRTM file: wrong file size.", true);
    return std::nullopt;
  }
  const std::string type = kind->type;
  ctx.LogMessage("The SRTM file is type " + type + " (" + type + " arc second)", true);
  ctx.LogMessage("There are " + FormatNumber(static_cast<double>(kind->size) * kind->size, 1, 0) +
                     " points in the SRTM file",
                 true);
  return file.Read(*kind);
}

}  // namespace

double SampleRaster(const ElevationRaster& raster, const RasterPlacement& placement,
                    double longitude, double latitude) {
  const double n = raster.size();
  const double fx = n * (longitude - placement.west);
  const double fy = n * NorthFraction(placement, latitude);
  const double col = std::floor(fx);
  const double row = std::ceil(fy);
  const double row0 = std::max(row - 1, 0.0);
  const double a = raster.Sample(row0, col), b = raster.Sample(row0, col + 1);
  const double c = raster.Sample(row, col), d = raster.Sample(row, col + 1);
  return a * (col + 1 - fx) * (row - fy) + b * (fx - col) * (row - fy) +
         c * (col + 1 - fx) * (fy - row + 1) + d * (fx - col) * (fy - row + 1);
}

void SetElevationsFromSRTM(Generation& gen, RunContext& ctx) {
  ctx.LogMessage("Reading the raw (SRTM) elevation data", true);
  TileTables& tables = gen.tables;
  if (tables.PlanePoints.empty()) return;

  const auto tile = static_cast<std::size_t>(gen.DSFIndex);
  const std::optional<ElevationRaster> raster =
      ReadRaster(ElevationRasterPath(gen.tiles.DSFFiles[tile]), ctx);
  if (!raster) return;
  const RasterPlacement placement{static_cast<double>(gen.tiles.DSFWest[tile]),
                                  static_cast<double>(gen.tiles.DSFSouth[tile]),
                                  IsMercator(gen.settings)};
  const VertexSampler sample(*raster, placement);

  ctx.LogMessage("Setting PlanePoints Elevation", true);
  HundredSteps points(static_cast<long long>(tables.PlanePoints.size()), ctx);
  for (std::size_t i = 0; i < tables.PlanePoints.size(); ++i) {
    sample(tables.PlanePoints[i]);
    points.Done(i);
  }

  ctx.LogMessage("Setting BadEdgeTris Elevation", true);
  HundredSteps triangles(static_cast<long long>(tables.BadEdgeTris.size()) - 1, ctx);
  for (std::size_t t = 0; t < tables.BadEdgeTris.size(); ++t) {
    for (VertexColumn& column : tables.BadEdgeTris[t]) sample(column);
    triangles.Done(t);
  }
}

}  // namespace qlr
