#pragma once
// The program's own command-line options, carried out before any display is opened.
// Options of the toolkit (-platform NAME, -display HOST:N, -style NAME, ...) pass on to
// it; anything else is refused with a short usage.

#include <cstdio>
#include <optional>
#include <span>

namespace quorlith {

struct ProgramOption {
  const char* name;     // "--version"
  const char* summary;  // one line of --help
  // Carried out instead of opening the window; returns the exit status.
  int (*run)(int argc, char** argv, std::FILE* out, std::FILE* err);
};

// Every option, in the order --help lists them. A new option is one row of this table.
std::span<const ProgramOption> ProgramOptions();

inline constexpr int kUsageError = 2;

// The exit status when the command line asks for an option of ours or is not
// understood (usage on err, status kUsageError); std::nullopt when the window opens.
std::optional<int> RunProgramOptions(int argc, char** argv, std::FILE* out = stdout,
                                     std::FILE* err = stderr);

}  // namespace quorlith
