// dsftool: a stand-in for X-Plane's DSFTool on machines without it. It speaks DSFTool's command
// line and text form (--dsf2text, --text2dsf) on this project's own container format.
//
//   dsftool --dsf2text IN.dsf OUT.txt   prints the DSF as text; an elevation raster goes beside
//                                       the text as OUT.txt.<raster name>.raw
//   dsftool --text2dsf IN.txt OUT.dsf   builds the DSF, or prints "ERROR: ..." and exits 1
//
// Like DSFTool, it opens the text and raster names as they stand and writes into them, through
// a link if one stands there.
//
// Set DSFTOOL_CRLF=1 to write CR LF line ends, as DSFTool's Windows build does.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "dsf/dsf_container.h"
#include "dsf/dsf_text_reader.h"
#include "dsf/dsf_text_writer.h"
#include "dsf/file_bytes.h"
#include "dsf/text_sink.h"

namespace {

using namespace qlr::dsf;
namespace fs = std::filesystem;

bool WantsCrLf() {
  const char* value = std::getenv("DSFTOOL_CRLF");
  return value && *value && std::strcmp(value, "0") != 0;
}

int Fail(const std::string& message) {
  std::cout << "ERROR: " << message << std::endl;
  return 1;
}

std::string RasterFileName(const Container& c, const std::string& out, std::size_t i) {
  const auto& names = c.Defs(DefKind::Raster);
  return out + "." + (i < names.size() ? names[i] : "raster" + std::to_string(i)) + ".raw";
}

int DsfToText(const std::string& in, const std::string& out) {
  std::string bytes;
  Container container;
  LoadResult result = ReadFileBytes(in, bytes) ? LoadContainer(bytes, container) : LoadResult::CannotOpen;
  bytes = std::string();

  std::FILE* file = std::fopen(out.c_str(), "wb");
  if (!file) return Fail("cannot write " + out + ": " + std::strerror(errno));
  TextSink sink(file, WantsCrLf());
  int code = static_cast<int>(result);
  try {
    if (result != LoadResult::Ok) {
      std::cerr << "dsftool: cannot read " << in << " (result code " << code << ")\n";
      WriteFailedText(in, code, sink);
    } else {
      std::vector<std::string> rasterFiles;
      for (std::size_t i = 0; i < container.rasters.size(); ++i) {
        rasterFiles.push_back(RasterFileName(container, out, i));
        WriteFileBytesInPlace(rasterFiles.back(), container.rasters[i].samples);
      }
      code = WriteDsfText(container, in, rasterFiles, sink);
    }
    sink.Flush();
  } catch (const std::exception& e) {
    std::fclose(file);
    return Fail(e.what());
  }
  if (std::fclose(file) != 0) return Fail("cannot write " + out);
  return 0;  // DSFTool exits 0 even when the result code is not
}

// A raster file named in the text: as given (relative to the working directory), or else beside
// the text.
std::string LoadRaster(const std::string& textPath, const std::string& name) {
  std::string bytes;
  if (ReadFileBytes(name, bytes)) return bytes;
  fs::path beside = fs::path(textPath).parent_path() / name;
  if (fs::path(name).is_relative() && ReadFileBytes(beside.string(), bytes)) return bytes;
  throw std::runtime_error("no such file");
}

int TextToDsf(const std::string& in, const std::string& out) {
  std::string text;
  if (!ReadFileBytes(in, text)) return Fail("cannot read " + in);
  try {
    Container container =
        ReadDsfText(text, [&in](const std::string& name) { return LoadRaster(in, name); });
    text = std::string();
    WriteFileBytes(out, SaveContainer(container));
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
  return 0;
}

int Usage() {
  std::cerr << "usage: dsftool --dsf2text IN.dsf OUT.txt\n"
               "       dsftool --text2dsf IN.txt OUT.dsf\n"
               "A stand-in for X-Plane's DSFTool on this project's own DSF container.\n"
               "DSFTOOL_CRLF=1 writes CR LF line ends.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() != 3) return Usage();
  if (args[0] == "--dsf2text") return DsfToText(args[1], args[2]);
  if (args[0] == "--text2dsf") return TextToDsf(args[1], args[2]);
  return Usage();
}
