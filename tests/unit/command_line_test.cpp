/*
 * Runs the program's option handling in-process on made-up command lines and checks its status,
 * standard output and standard error. RunWith gives RunProgramOptions an argv and two temporary
 * files in place of the standard streams, and ReadBack turns each file into a string after the
 * call has returned. A table of cases covers lines that open the window or end early, and two
 * separate tests pin the help and version output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "unit/test_support.h"

namespace quorlith {
namespace {

struct Outcome {
  std::optional<int> status;
  std::string out;
  std::string err;
};

// Takes over the file and closes it, which also deletes a tmpfile. The rewind is needed because
// the stream was last written to. Since c is an int, EOF stays distinct from a byte 0xFF.
std::string ReadBack(std::FILE* file) {
  std::string text;
  std::rewind(file);
  for (int c; (c = std::fgetc(file)) != EOF;) text += char(c);
  std::fclose(file);
  return text;
}

Outcome RunWith(std::vector<std::string> args) {
  args.insert(args.begin(), "quorlith");
  std::vector<char*> argv;
  // These pointers aim into the strings of args, so args must not change size from here on; the
  // program name has to go in first.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  Outcome outcome;
  // The count leaves out the closing null, as main's argc does: {"--help"} gives 2, with argv[2]
  // null.
  outcome.status = RunProgramOptions(int(args.size()), argv.data(), out, err);
  outcome.out = ReadBack(out);
  outcome.err = ReadBack(err);
  return outcome;
}

struct LineCase {
  const char* what;
  std::vector<std::string> args;
  std::optional<int> status;  // nullopt: the window opens
  const char* err;            // the first line on standard error, if any
};

class CommandLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, OpensTheWindowOrEndsWithItsStatus) {
  const LineCase& c = GetParam();
  const Outcome outcome = RunWith(c.args);
  EXPECT_EQ(outcome.status, c.status);
  // Without a newline, find gives npos and substr keeps the whole text, so a silent run compares
  // equal to "".
  EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), c.err);
  if (c.status == kUsageError) {
    EXPECT_NE(outcome.err.find(
                  "Usage: quorlith [--help | --version | --update-zones | --import-rates]\n"),
              std::string::npos);
    EXPECT_EQ(outcome.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandLineTest,
    testing::Values(
        LineCase{"nothing", {}, std::nullopt, ""},
        LineCase{"a platform of Qt", {"-platform", "offscreen"}, std::nullopt, ""},
        LineCase{"Qt options with two dashes or an equals sign",
                 {"--style", "fusion", "-stylesheet=a.qss", "-reverse"},
                 std::nullopt,
                 ""},
        LineCase{"a display of Qt", {"-display", "localhost:5"}, std::nullopt, ""},
        LineCase{"the session manager's restart", {"-session", "1234"}, std::nullopt, ""},
        LineCase{"version after a Qt option", {"-platform", "xcb", "--version"}, 0, ""},
        LineCase{"an unknown long option",
                 {"--bogus"},
                 kUsageError,
                 "quorlith: unknown option '--bogus'"},
        LineCase{"an unknown short option", {"-x"}, kUsageError, "quorlith: unknown option '-x'"},
        LineCase{"a document name",
                 {"trip.txt"},
                 kUsageError,
                 "quorlith: unexpected argument 'trip.txt'"},
        LineCase{"a lone dash", {"-"}, kUsageError, "quorlith: unexpected argument '-'"},
        LineCase{"a Qt option without its value",
                 {"-platform"},
                 kUsageError,
                 "quorlith: missing value after '-platform'"},
        LineCase{"a value given to a switch",
                 {"-reverse=yes"},
                 kUsageError,
                 "quorlith: unknown option '-reverse=yes'"},
        LineCase{"an error before help",
                 {"--bogus", "--help"},
                 kUsageError,
                 "quorlith: unknown option '--bogus'"}),
    test::NameFromWhat());

TEST(CommandLineOptionsTest, HelpListsEveryOptionOnStandardOutput) {
  const Outcome outcome = RunWith({"--help"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(outcome.out.rfind("Usage: quorlith [OPTION]\n", 0), 0u) << outcome.out;
  // The space after the name keeps a longer option that begins with the same letters from
  // matching.
  for (const ProgramOption& option : ProgramOptions())
    EXPECT_NE(outcome.out.find(std::string("  ") + option.name + " "), std::string::npos)
        << option.name;
}

TEST(CommandLineOptionsTest, VersionIsTheProjectsVersion) {
  const Outcome outcome = RunWith({"--version"});
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, "quorlith 3.0\n");
  EXPECT_EQ(outcome.err, "");
}

}  // namespace
}  // namespace quorlith
