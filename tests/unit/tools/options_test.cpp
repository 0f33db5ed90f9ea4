/*
 * Tests ParseOptions, which turns the argument list into Options or fails with a non-empty error.
 * A check takes exactly one medium path. --exe takes its value either from the next argument or
 * after =. -- makes the next argument a path even if it looks like an option. --tree takes one
 * file and refuses --json and --exe. --help gives Help mode with an empty path, even after a path.
 * No path, two paths, a bare --exe and unknown options are all refused.
 */
#include "tools/options.h"

#include <gtest/gtest.h>

namespace {

using Mode = check::Options::Mode;

TEST(ParseOptions, TakesOneMediumWithItsOptionsInAnyOrder) {
  const struct {
    std::vector<std::string> args;
    Mode mode;
    bool json;
    std::optional<std::string> exe;
    std::string path;
  } cases[] = {
      {{"disc"}, Mode::kCheck, false, std::nullopt, "disc"},
      {{"disc", "--json"}, Mode::kCheck, true, std::nullopt, "disc"},
      {{"--exe", "Menu.exe", "--json", "disc"}, Mode::kCheck, true, "Menu.exe", "disc"},
      {{"--exe=Menu.exe", "disc"}, Mode::kCheck, false, "Menu.exe", "disc"},
      {{"--", "--json"}, Mode::kCheck, false, std::nullopt, "--json"},
      {{"--tree", "a.xml"}, Mode::kTree, false, std::nullopt, "a.xml"},
      {{"disc", "--help"}, Mode::kHelp, false, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::string error;
    // error is filled in only on failure, so it is streamed only when options is empty.
    const auto options = check::ParseOptions(c.args, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->mode, c.mode);
    EXPECT_EQ(options->json, c.json);
    EXPECT_EQ(options->launcher_name, c.exe);
    EXPECT_EQ(options->path, c.path);
  }
}

TEST(ParseOptions, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"a", "b"},
      {"--exe"},
      {"disc", "--exe"},
      {"--verbose", "disc"},
      {"--tree"},
      {"--tree", "--json", "a.xml"},
      {"--tree", "--exe", "M.exe", "a.xml"},
  };
  for (const auto& args : cases) {
    std::string error;
    EXPECT_FALSE(check::ParseOptions(args, &error)) << ::testing::PrintToString(args);
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
