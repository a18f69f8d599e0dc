/*
 * Checks how a parsed command line becomes the packet a second start hands to the running
 * instance: which kind it gets, which switches and path it carries, and that an overlong path
 * yields an error instead of a packet.
 */
#include <gtest/gtest.h>

#include "app/startup/HandOffSender.h"
#include "tests/app/startup/ParsedCommandLine.h"

namespace {

TEST(HandOffSenderTest, KindFollowsTheFile)
{
    struct Case {
        std::vector<wxString> arguments;
        HandOffKind kind;
        const char* text; // for text commands
    };
    // No argument gives Activate and a .fwp goes as OpenFile. A media path goes as one letter plus
    // the path: A without a switch, H for -H and --produce-after-open alike, E for -E.
    const Case cases[] = {
        {{}, HandOffKind::Activate, ""},
        {{"/p/a.fwp"}, HandOffKind::OpenFile, ""},
        {{"/p/a.AVI"}, HandOffKind::TextCommand, "A/p/a.AVI"},
        {{"-H", "/p/a.avi"}, HandOffKind::TextCommand, "H/p/a.avi"},
        {{"--produce-after-open", "/p/r.fwrec"}, HandOffKind::TextCommand, "H/p/r.fwrec"},
        {{"-E", "/p/a.avi"}, HandOffKind::TextCommand, "E/p/a.avi"},
    };
    for (const Case& entry : cases) {
        wxString error;
        const auto packet = BuildHandOffPacket(ParsedCommandLine(entry.arguments), &error);
        ASSERT_TRUE(packet) << error;
        EXPECT_EQ(packet->GetKind(), entry.kind);
        if (entry.kind == HandOffKind::TextCommand) {
            EXPECT_EQ(*packet->GetText(), entry.text);
        }
    }
}

TEST(HandOffSenderTest, FlagsTravelWithTheAbsolutePath)
{
    wxString error;
    // The relative path must leave as an absolute one, since the receiving process may run in
    // another folder.
    const auto packet = BuildHandOffPacket(ParsedCommandLine({"-s", "-r", "--helper-after-open", "rel/a.fwp"}), &error);
    ASSERT_TRUE(packet);
    const auto record = packet->GetRecord();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->switchS && record->switchR && record->followUpHelper);
    EXPECT_FALSE(record->switchP || record->followUpProduce);
    EXPECT_TRUE(record->path.StartsWith("/"));
    EXPECT_TRUE(record->path.EndsWith("/rel/a.fwp"));
}

TEST(HandOffSenderTest, TooLongPathsAndTextsAreRefusedWithAMessage)
{
    for (const char* extension : {".fwp", ".avi"}) {
        wxString error;
        // The path is 605 characters long; .fwp tests the record's limit, .avi the text command's.
        const wxString path = "/" + wxString('d', 600) + extension;
        EXPECT_FALSE(BuildHandOffPacket(ParsedCommandLine({path}), &error)) << extension;
        EXPECT_TRUE(error.Contains(path)) << extension;
    }
}

} // namespace
