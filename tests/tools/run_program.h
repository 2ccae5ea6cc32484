#pragma once
// Runs one of the stand-in programs for a test and keeps what it prints.

#include <filesystem>
#include <string>
#include <vector>

namespace qlr::test {

struct ProgramResult {
  int status = -1;
  std::string output;  // standard output and error together
};

// Runs program with args (no shell); extraEnvironment entries ("NAME=value") are added to the
// test's own environment.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment = {});

// A program of the build's tools folder.
std::string ToolPath(const std::string& name);

}  // namespace qlr::test
