// The one rule of every program's command line, on a small table of options: --help wins, unknown
// words, options given twice and missing values are refused one line each, counts stay in bounds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace wordfill {
namespace {

// Receives the values the options write. The default count of 7 lies within the allowed 0 to 100
// and differs from the numbers the tests pass, so an untouched field can be recognised.
struct Parsed {
    bool quiet = false;
    int32_t count = 7;
    std::optional<std::string> folder;
};

// The options write straight into the members of p, so p has to outlive the returned table and
// each parse needs a new Parsed to start from the defaults.
std::vector<CommandLineOption> Table(Parsed& p) {
    return {
        {"--quiet", "", "say less", SetsFlag(p.quiet)},
        {"--count", "N", "how many, 0 to 100", TakesWholeNumber<int32_t>(p.count, 0, 100)},
        {"--folder", "DIR", "where\nit goes", TakesText(p.folder, "a folder")},
    };
}

TEST(CommandLineRulesTest, AcceptsEachOptionOnceInAnyOrder) {
    Parsed p;
    // 100 is the upper bound itself, which shows that the range includes its ends.
    const auto parse = ParseCommandLineWith(Table(p), {"--folder", "/tmp/x", "--quiet", "--count", "100"});
    EXPECT_TRUE(parse.errors.empty()) << parse.errors.front();
    EXPECT_FALSE(parse.help);
    EXPECT_TRUE(p.quiet);
    EXPECT_EQ(p.count, 100);
    EXPECT_EQ(p.folder, "/tmp/x");
    EXPECT_TRUE(parse.Given("--count"));
    Parsed none;
    EXPECT_TRUE(ParseCommandLineWith(Table(none), {}).errors.empty());
    EXPECT_FALSE(ParseCommandLineWith(Table(none), {}).Given("--count"));
    EXPECT_EQ(none.count, 7) << "an option not given keeps its default";
}

TEST(CommandLineRulesTest, RefusesEachMistakeWithOneLine) {
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> errors;  // exactly these, in order
    };
    // "--Count" yields two errors because names are case-sensitive and its "1" is then left as an
    // unknown word. An option's name is not swallowed as a value, so "--count --quiet" lacks a
    // value, yet "-1" is taken as one and fails the range. 2147483648 is one more than an int32_t
    // holds and must be refused, not wrapped.
    const std::vector<Case> cases = {
        {{"yes"}, {"unknown argument \"yes\""}},
        {{"--count", "1", "yes"}, {"unknown argument \"yes\""}},
        {{"--Count", "1"}, {"unknown argument \"--Count\"", "unknown argument \"1\""}},
        {{"--quiet", "--quiet"}, {"--quiet is given twice"}},
        {{"--count", "1", "--count", "2"}, {"--count is given twice"}},
        {{"--count"}, {"--count needs a value (N)"}},
        {{"--count", "--quiet"}, {"--count needs a value (N)"}},
        {{"--folder", "--help"}, {"--folder needs a value (DIR)"}},
        {{"--count", "101"}, {"--count: expected a whole number from 0 to 100, got '101'"}},
        {{"--count", "-1"}, {"--count: expected a whole number from 0 to 100, got '-1'"}},
        {{"--count", "2147483648"}, {"--count: expected a whole number from 0 to 100, got '2147483648'"}},
        {{"--count", "1e2"}, {"--count: expected a whole number from 0 to 100, got '1e2'"}},
        {{"--count", " 5"}, {"--count: expected a whole number from 0 to 100, got ' 5'"}},
        {{"--folder", ""}, {"--folder: expected a folder, got an empty word"}},
        {{"--count", "x", "--count", "3"},
         {"--count: expected a whole number from 0 to 100, got 'x'", "--count is given twice"}},
    };
    for (const Case& c : cases) {
        Parsed p;
        const auto parse = ParseCommandLineWith(Table(p), c.arguments);
        EXPECT_EQ(parse.errors, c.errors) << ::testing::PrintToString(c.arguments);
        // 1 is the only valid count in the table that gets stored. After "--count 1 --count 2" it
        // stays 1, and after "x" then "3" the default 7 remains, since a repeated option is
        // refused even if its first value was bad.
        EXPECT_EQ(p.count == 7 || p.count == 1, true) << "a refused value is not taken";
    }
}

TEST(CommandLineRulesTest, HelpAnywhereAsksForTheUsageAlone) {
    // The temporary vector is itself the range, so it lives until the loop ends.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--count", "5", "--help"}, {"yes", "-h"}}) {
        Parsed p;
        EXPECT_TRUE(ParseCommandLineWith(Table(p), arguments).help) << ::testing::PrintToString(arguments);
    }
}

// The help column starts two spaces after the widest entry: an indent of 2, 12 characters of
// "--folder DIR" and a gap of 2 make 16. A line break inside a help text continues at that same
// column, and the --help row appears although the table does not contain it.
TEST(CommandLineRulesTest, TheUsageListsEveryOptionWithItsValueAndHelp) {
    Parsed p;
    const std::string usage = CommandLineUsage("tool [options]", Table(p), "the end\n");
    EXPECT_EQ(usage,
              "usage: tool [options]\n"
              "  --quiet       say less\n"
              "  --count N     how many, 0 to 100\n"
              "  --folder DIR  where\n"
              "                it goes\n"
              "  --help, -h    this text\n"
              "the end\n");
}

}  // namespace
}  // namespace wordfill
