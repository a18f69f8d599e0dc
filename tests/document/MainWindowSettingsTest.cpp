/*
 * Checks that the main window's own choices survive a trip through a profile file, fall back to
 * defaults when the file has no usable value, and share the option and snapping switches with the
 * general settings. MainWindowSettings is built on a ProductionSettings. Save and Load move its
 * kept values through a ProfileStore section, while the option and snap calls work directly on
 * production.general.
 */
#include "document/preferences/MainWindowSettings.h"

#include <fstream>

#include <gtest/gtest.h>

#include "document/settings/ProductionSettings.h"
#include "platform/profile/ProfileStore.h"
#include "tests/support/TempDir.h"

namespace {

const wxString kSection = "MainWindow";

} // namespace

TEST(MainWindowSettingsTest, KeptValuesAreWrittenToTheProfileFileAndReadBack)
{
    TempDir dir;
    const wxString path = (dir / "profile.ini").string();
    ProductionSettings production;
    MainWindowSettings written(production);
    written.secondVideo = {0, true};
    written.captions = {false, CaptionQuestion::kLeaveOut};
    written.captionPreview = false;
    {
        // The inner scope destroys this store before the file is opened again, so the values read
        // below come through a second store.
        const std::unique_ptr<ProfileStore> profile = OpenFileProfile(path);
        written.Save(*profile, kSection);
        ASSERT_TRUE(profile->Flush());
    }
    MainWindowSettings read(production);
    read.Load(*OpenFileProfile(path), kSection);
    EXPECT_EQ(read.secondVideo, written.secondVideo);
    EXPECT_EQ(read.captions, written.captions);
    EXPECT_FALSE(read.captionPreview);
}

TEST(MainWindowSettingsTest, AProfileWithoutThemOrWithUnknownValuesGivesTheDefaults)
{
    // A profile file of an earlier version: the bar layout and other entries, none of
    // the values kept here; then one whose values were edited out of range.
    TempDir dir;
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"earlier version", "[MainWindow]\nlinksHidden=0\ntimelineShown=1\n[MainWindow-Bar3]\nhorizontalHeight=240\n"},
        {"out of range", "[MainWindow]\nSecondVideoChoice=7\nSecondVideoRemembered=-1\nAskAboutCaptions=2\n"
                         "CaptionAnswer=5\nCaptionPreview=3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path path = dir / (std::string(c.name) + ".ini");
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before OpenFileProfile reads it.
        std::ofstream(path) << c.text;
        ProductionSettings production;
        MainWindowSettings settings(production);
        // Preset values show that Load assigns defaults itself: captionPreview goes from false
        // back to true.
        settings.secondVideo = {0, true};
        settings.captions = {false, CaptionQuestion::kLeaveOut};
        settings.captionPreview = false;
        settings.Load(*OpenFileProfile(path.string()), kSection);
        EXPECT_EQ(settings.secondVideo, SecondVideoLayout{});
        EXPECT_EQ(settings.captions, CaptionQuestion{});
        EXPECT_TRUE(settings.captionPreview);
    }
}

TEST(MainWindowSettingsTest, TheOptionWordAndSnappingSwitchesAreThoseOfTheGeneralSettings)
{
    ProductionSettings production;
    MainWindowSettings settings(production);
    // Starting from 0, setting the one flag must give exactly 0x400, with no other bit touched.
    production.general.optionWord = 0;
    EXPECT_FALSE(settings.IsOptionSet(MainWindowSettings::kOptionMediaNotice));
    settings.SetOptionFlag(MainWindowSettings::kOptionMediaNotice, true);
    EXPECT_EQ(production.general.optionWord, 0x400);
    EXPECT_TRUE(settings.IsOptionSet(MainWindowSettings::kOptionMediaNotice));

    production.general.option73 = 0;
    production.general.option74 = 1;
    production.general.option75 = 0;
    production.general.option76 = 0;
    production.general.option77 = 1;
    // The array follows option73 to option77 in order; 0, 1, 0, 0, 1 read backwards would differ,
    // so a reversed order fails.
    EXPECT_EQ(settings.GetSnapSwitches(), (std::array<bool, 5>{false, true, false, false, true}));
}
