/*
 * Parses lists of arguments and compares the resulting fields with a table of expectations. Every
 * row checks all the fields, so a switch that also changes something it should not makes its row
 * fail.
 */
#include <gtest/gtest.h>

#include "app/startup/StartupCommandLine.h"
#include "tests/app/startup/ParsedCommandLine.h"

namespace {

// What a row does not name stays false or empty, and is compared as such.
struct Expected {
    bool s = false, p = false, r = false, helper = false, produce = false;
    const char* mode = "";
    const char* modeArgument = "";
    const char* first = "";
    const char* second = "";
    const char* unknown = "";
};

struct ParseCase {
    const char* what;
    std::vector<wxString> arguments;
    Expected expected;
};

TEST(StartupCommandLineTest, SwitchesFilesAndModes)
{
    // In "-B -x in" the B mode takes "-x" without its dash as the mode argument "x", so it is not
    // noted as unknown, and "in" becomes the first file. In "-e b.avi" the next argument is no
    // switch, so it stays a file. Of several unknown switches the first is kept: "-x", not
    // "--frobnicate".
    const ParseCase cases[] = {
        {"flags in either case and either dash", {"-s", "--P", "/r"}, {.s = true, .p = true, .r = true}},
        {"H sets the mode and produce", {"/H", "a.fwp"}, {.produce = true, .mode = "H", .first = "a.fwp"}},
        {"mode switch takes the next switch as its argument",
         {"-B", "-x", "in"},
         {.mode = "B", .modeArgument = "x", .first = "in"}},
        {"E mode", {"-e", "b.avi"}, {.mode = "E", .first = "b.avi"}},
        {"Q and W change nothing", {"-q", "/W", "-Q"}, {}},
        {"long switches ignore case",
         {"--Produce-After-Open", "--helper-after-open", "a.fwp"},
         {.helper = true, .produce = true, .first = "a.fwp"}},
        {"open-recording is a mode", {"--open-recording", "r.fwrec"}, {.mode = "open-recording", .first = "r.fwrec"}},
        {"a third file is ignored", {"a", "b", "c"}, {.first = "a", .second = "b"}},
        {"slash of an unknown letter is a file", {"/x"}, {.first = "/x"}},
        {"unknown switches are remembered", {"-x", "--frobnicate"}, {.unknown = "-x"}},
        {"unknown long switch", {"--frobnicate", "a"}, {.first = "a", .unknown = "--frobnicate"}},
    };
    for (const ParseCase& entry : cases) {
        const StartupCommandLine line = ParsedCommandLine(entry.arguments);
        const Expected& want = entry.expected;
        // Names the row in a failure, as the checks below do not stop the loop.
        SCOPED_TRACE(entry.what);
        EXPECT_EQ(line.m_bSwitchS, want.s);
        EXPECT_EQ(line.m_bSwitchP, want.p);
        EXPECT_EQ(line.m_bSwitchR, want.r);
        EXPECT_EQ(line.m_bFollowUpHelper, want.helper);
        EXPECT_EQ(line.m_bFollowUpProduce, want.produce);
        EXPECT_EQ(line.m_strMode, want.mode);
        EXPECT_EQ(line.m_strModeArgument, want.modeArgument);
        EXPECT_EQ(line.GetFileName(), want.first);
        EXPECT_EQ(line.m_strSecondFile, want.second);
        EXPECT_EQ(line.m_unknownSwitch, want.unknown);
    }
}

} // namespace
