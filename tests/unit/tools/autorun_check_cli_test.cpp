#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

struct Outcome {
  int status;
  std::string out;
};

// Runs autorun-check with `args`; standard error goes to /dev/null.
Outcome RunCheck(const std::string& args) {
  const std::string command = std::string(AUTORUN_CHECK) + " " + args + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, ""};
  std::string out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

const std::string kFixtures = FIXTURES;

TEST(AutorunCheck, PrintsTheTreeAsUtf8Json) {
  const Outcome o = RunCheck("--tree " + kFixtures + "/menu.xml");
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.out,
            "{\"declaration\": {\"attributes\": [[\"version\", \"1.0\"]]}, \"root\": "
            "{\"name\": \"AutoRun\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Tabs\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Category\", \"attributes\": [[\"Caption\", \"Gr\u00E1\u20ACficos\"]], "
            "\"text\": \"\", \"children\": ["
            "{\"name\": \"Item\", \"attributes\": [], \"text\": \"\", \"children\": ["
            "{\"name\": \"Name\", \"attributes\": [], \"text\": \"Dibujo \\\"1\\\"\", "
            "\"children\": []}]}]}]}]}}\n");
}

TEST(AutorunCheck, ExitStatusTellsSyntaxErrorsFromUnreadableFilesAndBadArguments) {
  const Outcome bad = RunCheck("--tree " + kFixtures + "/mismatch.xml");
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out,
            "{\"error\": {\"number\": 43, \"description\": "
            "\"No Coincide la etiqueta: 'Tabs'\\r\\nLinea: 3\\r\\nCar\u00E1cter: 9\"}}\n");

  for (const std::string& args :
       {"--tree " + kFixtures + "/missing.xml", "--tree " + kFixtures, std::string("--tree"),
        std::string(""), std::string("--nope x"), "--tree " + kFixtures + "/menu.xml extra"}) {
    const Outcome o = RunCheck(args);
    EXPECT_EQ(o.status, 2) << args;
    EXPECT_EQ(o.out, "") << args;
  }
}

}  // namespace
