/*
 * Checks how the argument list becomes an outcome of Run, Help or Error, together with options and
 * a message. The refused cases run through one parameterized test, and the accepted ones check the
 * options field by field. Arguments are read in order, so a mistake ahead of --help is reported as
 * an error, while a valid option ahead of it still leads to the help text.
 */
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shell::CommandLine;
using Outcome = CommandLine::Outcome;

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    // Matched with find(), so the wording around this part may change without breaking the case.
    const char* message; // a part of the one-line message
};

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

// Anything not in the table stops the game before it starts, with a line that says what was wrong.
TEST_P(RefusedCommandLine, SaysWhatIsWrong) {
    const auto& c = GetParam();
    const auto r = CommandLine::parse(c.args);
    EXPECT_EQ(r.outcome, Outcome::Error);
    EXPECT_NE(r.message.find(c.message), std::string::npos) << r.message;
    // Two properties hold for each refusal: it names --help, and it contains no line break.
    EXPECT_NE(r.message.find("--help"), std::string::npos) << "points to the list of options";
    EXPECT_EQ(r.message.find('\n'), std::string::npos);
}

// The value cases cover both spellings, --after VALUE and --after=VALUE. A number must be finite,
// not negative and used up to its last character, so 10x is refused although it starts with a
// valid 10. -h is no short form of --help.
INSTANTIATE_TEST_SUITE_P(
    Args, RefusedCommandLine,
    ::testing::Values(RefusedCase{"UnknownOption", {"--fullscreen"}, "unknown option --fullscreen"},
                      RefusedCase{"UnknownShortOption", {"-h"}, "unknown option -h"},
                      RefusedCase{"UnknownBeforeHelp", {"--bogus", "--help"}, "unknown option --bogus"},
                      RefusedCase{"StrayWord", {"play"}, "unexpected argument play"},
                      RefusedCase{"MissingValue", {"--screenshot"}, "--screenshot needs a value"},
                      RefusedCase{"EmptyFile", {"--screenshot="}, "bad value for --screenshot"},
                      RefusedCase{"WordForMs", {"--after", "soon"}, "bad value for --after: 'soon'"},
                      RefusedCase{"NegativeMs", {"--after=-5"}, "bad value for --after"},
                      RefusedCase{"TrailingJunk", {"--after", "10x"}, "bad value for --after"},
                      RefusedCase{"InfiniteMs", {"--after", "inf"}, "bad value for --after"},
                      RefusedCase{"ValueOnASwitch", {"--frame-stats=1"}, "--frame-stats takes no value"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CommandLine, NoArgumentsRunsWithTheDefaults) {
    // The list holds only the arguments, without the program name, so a plain start passes an
    // empty one.
    const auto r = CommandLine::parse({});
    EXPECT_EQ(r.outcome, Outcome::Run);
    EXPECT_TRUE(r.message.empty());
    EXPECT_TRUE(r.options.screenshot.empty());
    EXPECT_EQ(r.options.afterMs, 0);
    EXPECT_FALSE(r.options.measureStartup);
    EXPECT_FALSE(r.options.frameStats);
}

TEST(CommandLine, EveryOptionSetsItsField) {
    const auto r = CommandLine::parse(
        {"--screenshot", "shot.png", "--after=250.5", "--measure-startup", "--frame-stats"});
    // Stops here on a refusal and prints its message, since the options would say nothing useful
    // then.
    ASSERT_EQ(r.outcome, Outcome::Run) << r.message;
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_DOUBLE_EQ(r.options.afterMs, 250.5);
    EXPECT_TRUE(r.options.measureStartup);
    EXPECT_TRUE(r.options.frameStats);
    // The separated form of --after is read too, as the list above uses the form with an equals
    // sign.
    EXPECT_DOUBLE_EQ(CommandLine::parse({"--after", "1000"}).options.afterMs, 1000);
}

TEST(CommandLine, HelpListsEveryOptionAndWins) {
    // The element type is written out because a range-for over nested braces cannot deduce it.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, std::vector<std::string>{"--frame-stats", "--help"}}) {
        const auto r = CommandLine::parse(args);
        EXPECT_EQ(r.outcome, Outcome::Help);
        // The help outcome carries the usage text itself, so the caller has one message to print
        // for both Help and Error.
        EXPECT_EQ(r.message, CommandLine::usage());
    }
    const std::string usage = CommandLine::usage();
    // Checks each option together with its value placeholder. An option added to the parser needs
    // an entry here as well, or its absence from the usage text goes unnoticed.
    for (const char* option :
         {"--screenshot FILE", "--after MS", "--measure-startup", "--frame-stats", "--help"})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

} // namespace
