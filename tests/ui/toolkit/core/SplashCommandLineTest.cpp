/*
 * Feeds argument lists to ParseCommandLine and checks what it leaves in a SplashCommandLine: the
 * switches with their values, the switch still waiting for a value, and the file name. A table
 * covers the orders of switches and plain parameters, and a second test takes the argc and argv
 * form and looks switches up by name.
 */
#include "ui/toolkit/core/SplashCommandLine.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    std::vector<wxString> arguments;
    std::map<wxString, wxString> switches; // "*" stands for the no-value marker
    wxString pending;
    wxString fileName;
};

std::map<wxString, wxString> WithMarker(std::map<wxString, wxString> switches)
{
    // The map came in by value, so filling in the marker leaves the table's own entry as written.
    for (auto& [name, value] : switches)
        if (value == "*")
            value = SplashCommandLine::SwitchWithoutValue();
    return switches;
}

} // namespace

TEST(SplashCommandLineTest, SwitchesTakeThePlainParameterThatFollowsThem)
{
    // A plain parameter can serve twice, as the value of the switch before it and, if it is the
    // first one, as the file name. In -a x -a the second -a sets a back to the marker and stays
    // pending, while x remains the file name.
    const Case cases[] = {
        {"value follows", {"-a", "v"}, {{"a", "v"}}, "", "v"},
        {"two switches", {"-a", "-b", "v"}, {{"a", "*"}, {"b", "v"}}, "", "v"},
        {"plain first", {"v", "-a"}, {{"a", "*"}}, "a", "v"},
        {"second plain ignored", {"-a", "x", "y"}, {{"a", "x"}}, "", "x"},
        {"switch again", {"-a", "x", "-a"}, {{"a", "*"}}, "a", "x"},
        {"long switch", {"--produce", "/home/ann/take one.fwp"}, {{"produce", "/home/ann/take one.fwp"}}, "",
         "/home/ann/take one.fwp"},
        {"lone dash is plain", {"-a", "-"}, {{"a", "-"}}, "", "-"},
        {"empty", {}, {}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SplashCommandLine commandLine;
        ParseCommandLine(c.arguments, commandLine);
        EXPECT_EQ(commandLine.GetSwitches(), WithMarker(c.switches));
        EXPECT_EQ(commandLine.GetPendingSwitch(), c.pending);
        EXPECT_EQ(commandLine.GetFileName(), c.fileName);
    }
}

TEST(SplashCommandLineTest, LookupReportsPresenceWithExactLetterCase)
{
    SplashCommandLine commandLine;
    const char* const argv[] = {"framewright", "-NoSplash", "/videos/clip.mp4"};
    ParseCommandLine(3, argv, commandLine);

    EXPECT_TRUE(commandLine.LookupMappedString("NoSplash"));
    EXPECT_FALSE(commandLine.LookupMappedString("nosplash"));
    EXPECT_FALSE(commandLine.LookupMappedString("clip"));
    EXPECT_FALSE(SplashCommandLine().LookupMappedString(""));
}
