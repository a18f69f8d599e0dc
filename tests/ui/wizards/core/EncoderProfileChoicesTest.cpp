// The profiles the profile page lists, from its four places, the stream test and the
// choice of the stored profile's row.
#include <gtest/gtest.h>

#include "document/settings/SmallOptionSettings.h"
#include "platform/wm/EncoderProfileText.h"
#include "tests/support/TempDir.h"
#include "ui/wizards/core/EncoderProfileChoices.h"

namespace {

using Kind = EncoderProfileStream::Kind;

// The description is built as "About " plus the name, which the lookup by description relies on
// further down. All streams get the same rates, so profiles differ only in name and in the order
// of their kinds.
EncoderProfile Profile(const wxString& name, std::vector<Kind> kinds)
{
    EncoderProfile profile{name, "About " + name, {}};
    for (const Kind kind : kinds) {
        EncoderProfileStream stream;
        stream.kind = kind;
        stream.bitsPerSecond = 64000;
        stream.sampleRate = 44100;
        stream.channels = 2;
        profile.streams.push_back(stream);
    }
    return profile;
}

} // namespace

// The rows fit one rule: with audio first the stream at index 1 is tested, with video first the
// one at index 2, and past the end the last one. Audio, video, picture therefore gives 0, although
// a picture stands at index 2.
TEST(EncoderProfileChoices, ThePictureStreamTestNeverTakesAMissingStream)
{
    const struct {
        std::vector<Kind> kinds;
        uint32_t flags;
    } cases[] = {
        {{Kind::Audio}, 0}, // one stream: the literal test looked past the end
        {{Kind::Video}, 0},
        {{Kind::Picture}, ProfileHasPicture | ProfileCustom},
        {{Kind::Audio, Kind::Picture}, ProfileHasPicture | ProfileCustom},
        {{Kind::Video, Kind::Audio}, 0}, // index 2 does not exist: the last stream
        {{Kind::Video, Kind::Audio, Kind::Picture}, ProfileHasPicture | ProfileCustom},
        {{Kind::Audio, Kind::Video, Kind::Picture}, 0},
        {{}, 0},
    };
    for (const auto& row : cases)
        EXPECT_EQ(StreamTestFlags(Profile("p", row.kinds)), row.flags) << row.kinds.size();
}

TEST(EncoderProfileChoices, ListsTheFourPlacesInOrderAndFindsTheStoredRow)
{
    TempDir program, user;
    // Both folders hold a profile of the same name, so the lookups below must tell them apart by
    // place and not by name.
    program.MakeFile("a.fwprofile", WriteEncoderProfile(Profile("Shared", {Kind::Audio, Kind::Video})));
    user.MakeFile("b.fwprofile", WriteEncoderProfile(Profile("Shared", {Kind::Audio, Kind::Video})));
    const EncoderProfileSources sources{wxString::FromUTF8(program.Path().string()) + "/",
                                        wxString::FromUTF8(user.Path().string()) + "/", true};
    SmallOptionSettings options;
    options.wmProfileCustom = 1;
    // The record keeps its own profile as text; it is the row expected last in the goal list.
    options.settingsBlockText = wxString::FromUTF8(WriteEncoderProfile(Profile("Custom", {Kind::Video})));

    // The two calls differ only in the goal number, so the one extra row in the second list comes
    // from the goal.
    const auto custom = GatherEncoderProfiles(options, 5, sources);
    const auto goal = GatherEncoderProfiles(options, 2, sources);
    ASSERT_EQ(goal.size(), custom.size() + 1) << "the record's custom profile only off the custom road";
    EXPECT_EQ(goal.back().name, "Custom");
    EXPECT_EQ(goal.back().flags, static_cast<uint32_t>(ProfileCustom));
    // The flags show the order of places: program folder, user folder, built-in profiles, then the
    // record's own.
    EXPECT_EQ(goal[0].flags, static_cast<uint32_t>(ProfileProgramFile));
    EXPECT_TRUE(goal[0].text.StartsWith("Shipped: "));
    EXPECT_EQ(goal[1].flags, 0u) << "the user's";
    EXPECT_EQ(goal[2].flags, static_cast<uint32_t>(ProfileBuiltIn));

    EXPECT_EQ(FindEncoderProfileRow(goal, "shared", true), 0) << "letter case ignored";
    EXPECT_EQ(FindEncoderProfileRow(goal, "Shared", false), 1) << "the user's file of the same name";
    // An unknown or empty name falls back to row 0. An empty list gives -1, so a caller must test
    // for that before using the row as an index.
    EXPECT_EQ(FindEncoderProfileRow(goal, "Nothing", false), 0);
    EXPECT_EQ(FindEncoderProfileRow(goal, "", false), 0);
    EXPECT_EQ(FindEncoderProfileRow({}, "Shared", false), -1);
    EXPECT_EQ(DescribeEncoderProfile("Shared", false, sources), "About Shared");
}
