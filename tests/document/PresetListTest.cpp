/*
 * Checks how presets pass between the list in memory and the files in the user's preset folder.
 * LoadAll reads that folder, first copying in the shipped presets when one of them is missing;
 * SaveAll writes entries back, and RemoveAt deletes the file with the entry. Tests that need
 * built-in presets call ShipBuiltInPresets before the first LoadAll, which puts small stand-alone
 * ones into the temporary shipped-data folder. Problems are reported through the scripted prompt,
 * so many tests also count its questions.
 */
#include "document/assets/PresetList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "document/DocumentIds.h"
#include "document/markup/MarkupFiles.h"
#include "document/assets/PresetFolders.h"
#include "document/settings/SettingsArchive.h"
#include "resources/StringTable.h"
#include "tests/document/OutputTestEnvironment.h"
#include "tests/support/SourceTree.h"

namespace {

namespace fs = std::filesystem;

// Adds preset helpers to the temporary environment. The paths come from GetPresetFolder and
// PresetFilePath, the document code's own functions, so the tests don't repeat its folder layout
// or file extension.
class PresetListTest : public OutputTestEnvironment {
protected:
    wxString UserFolder() const
    {
        wxString folder;
        GetPresetFolder(&folder, true);
        return folder;
    }
    fs::path UserPath(const wxString& name) const { return fs::path(PresetFilePath(UserFolder(), name).utf8_string()); }

    // The four built-in presets in the shipped-data folder, each with its own data rate.
    void ShipBuiltInPresets()
    {
        fs::create_directories(ShippedData() / "presets");
        // The rates count up from 1000 in the order of the ids, so a test can recognise a shipped
        // copy by its rate and tell it from an edited one.
        int dataRate = 1000;
        for (int id : {kStrBuiltInPreset1, kStrBuiltInPreset2, kStrBuiltInPreset3, kStrBuiltInPreset4}) {
            PresetEntry entry;
            entry.SetName(LoadResourceString(id));
            entry.Settings().output.format.videoCodecDataRate = dataRate++;
            ASSERT_TRUE(entry.Save(PresetFilePath(Text(ShippedData() / "presets"), entry.GetName())));
        }
    }

    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // content.
    static std::vector<wxString> Names(const PresetList& list)
    {
        std::vector<wxString> names;
        for (int index = 0; index < list.GetCount(); ++index)
            names.push_back(list.GetAt(index)->GetName());
        return names;
    }
};

TEST_F(PresetListTest, EntryRoundTripKeepsTextsPictureAndSettings)
{
    PresetEntry written;
    written.SetName("Stored name");
    // Holds markup characters, quotes and a line break, all of which must survive being stored as
    // markup text.
    written.SetDescription("<b>Bold & \"quoted\"</b>\nsecond line");
    written.SetPicture(PictureImage::Filled(8, 6, 0x3366CC));
    written.Settings().output.format.outputType = 12;
    const wxString path = PresetFilePath(UserFolder(), "On disk");
    ASSERT_TRUE(written.Save(path));
    EXPECT_EQ(written.GetFilePath(), path);

    PresetEntry read;
    ASSERT_TRUE(read.Load(path));
    EXPECT_EQ(read.GetName(), "On disk"); // the file name wins over the stored name
    EXPECT_EQ(read.GetDescription(), written.GetDescription());
    ASSERT_TRUE(read.Picture().has_value());
    EXPECT_EQ(read.Picture()->Width(), 8);
    EXPECT_EQ(read.Picture()->Height(), 6);
    // The mask drops the top byte, so only the colour is compared.
    EXPECT_EQ(read.Picture()->PixelAt(3, 3) & 0xFFFFFF, 0x3366CCu);
    EXPECT_EQ(read.Settings().output.format.outputType, 12u);
    EXPECT_FALSE(read.IsDamaged());
}

TEST_F(PresetListTest, PictureThatIsNoPictureIsDropped)
{
    SettingsArchive archive(ArchiveMode::WriteDocument, wxString());
    std::vector<uint8_t> garbage = {1, 2, 3, 4, 5};
    // Stores five bytes that no picture decoder accepts under the name the entry uses for its
    // picture.
    archive.VisitBlob("PresetPicture", garbage, nullptr, nullptr);
    const wxString path = PresetFilePath(UserFolder(), "Broken picture");
    ASSERT_TRUE(WriteFileText(path, archive.FinishDocument().Text()));

    PresetEntry entry;
    // A bad picture does not make the whole preset fail; the load succeeds without it.
    EXPECT_TRUE(entry.Load(path));
    EXPECT_FALSE(entry.Picture().has_value());
}

TEST_F(PresetListTest, SaveLoadFindAndDelete)
{
    ShipBuiltInPresets();
    PresetList list;
    list.LoadAll(0, false);
    auto mine = std::make_unique<PresetEntry>();
    mine->SetName("my preset");
    mine->Settings().output.format.customWidth = 1234;
    list.Add(std::move(mine));
    EXPECT_EQ(list.SaveAll(), 1);

    PresetList reloaded;
    reloaded.LoadAll(0, false);
    // The order ignores case: my preset comes after Mobile video and before Screen recording. A
    // plain character comparison would put the lower-case name last.
    EXPECT_EQ(Names(reloaded), (std::vector<wxString>{"Full quality", "Mobile video", "my preset", "Screen recording",
                                                      "Web page"}));
    EXPECT_EQ(reloaded.FindIndexByName("my preset"), 2);
    // The index lookup needs the exact spelling and returns -1 for a miss, while FindByName below
    // ignores case.
    EXPECT_EQ(reloaded.FindIndexByName("MY PRESET"), -1);
    PresetEntry* found = reloaded.FindByName("MY PRESET");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Settings().output.format.customWidth, 1234);
    // Loading numbers the presets by their place in the sorted list, so this matches the index
    // found above.
    EXPECT_EQ(found->Settings().output.format.presetIndex, 2);
    // The second argument is the index to leave out of the search. Seen from entry 0 the name is
    // taken by entry 2; seen from entry 2 it is only its own.
    EXPECT_TRUE(reloaded.NameUsedElsewhere("my preset", 0));
    EXPECT_FALSE(reloaded.NameUsedElsewhere("my preset", 2));

    // An index before the start or just past the end is refused, and the list keeps its five
    // entries.
    EXPECT_EQ(reloaded.RemoveAt(-1), E_FAIL);
    EXPECT_EQ(reloaded.RemoveAt(reloaded.GetCount()), E_FAIL);
    EXPECT_EQ(reloaded.GetCount(), 5);
    EXPECT_EQ(reloaded.RemoveAt(2), S_OK);
    EXPECT_FALSE(fs::exists(UserPath("my preset")));
    EXPECT_EQ(reloaded.GetCount(), 4);
    EXPECT_TRUE(m_prompt.Questions().empty());
}

TEST_F(PresetListTest, RemovedShippedPresetComesBackWithTheOthers)
{
    ShipBuiltInPresets();
    PresetList list;
    list.LoadAll(0, false);
    ASSERT_EQ(list.GetCount(), 4);
    // The user edits one shipped preset and deletes another.
    list.FindByName("Web page")->Settings().output.format.videoCodecDataRate = 55;
    list.SaveAll();
    // Removing deletes the user's copy of a shipped preset, so the next load finds the set
    // incomplete.
    ASSERT_EQ(list.RemoveAt(list.FindIndexByName("Mobile video")), S_OK);

    PresetList reloaded;
    reloaded.LoadAll(0, false);
    EXPECT_EQ(reloaded.GetCount(), 4);
    ASSERT_NE(reloaded.FindByName("Mobile video"), nullptr);
    // All four were copied in again, so the edited copy was replaced too.
    EXPECT_EQ(reloaded.FindByName("Web page")->Settings().output.format.videoCodecDataRate, 1000);
}

TEST_F(PresetListTest, RenamedFileRenamesThePreset)
{
    ShipBuiltInPresets();
    PresetList list;
    list.LoadAll(0, false);
    // Renames the file without telling the list. Since the name is taken from the file, the next
    // load sees a new preset called Best and no Full quality.
    fs::rename(UserPath("Full quality"), UserPath("Best"));
    list.LoadAll(0, false); // "Full quality" is missing: rebuilt, and "Best" is kept
    EXPECT_EQ(Names(list), (std::vector<wxString>{"Best", "Full quality", "Mobile video", "Screen recording",
                                                  "Web page"}));
}

TEST_F(PresetListTest, NamesThatLeaveTheFolderAreRefused)
{
    PresetList list;
    // A hidden file would never be listed when the presets are loaded again.
    for (const char* name : {"../escaped", "sub/name", "..", ".", "", ".hidden", "fine"}) {
        auto entry = std::make_unique<PresetEntry>();
        entry->SetName(name);
        list.Add(std::move(entry));
    }
    EXPECT_EQ(list.SaveAll(), 1);
    EXPECT_TRUE(fs::exists(UserPath("fine")));
    std::vector<std::string> written;
    // Walks the whole temporary home instead of the preset folder alone, so that a file written by
    // ../escaped would be found too.
    for (const auto& file : fs::recursive_directory_iterator(m_home.Path()))
        if (file.is_regular_file())
            written.push_back(file.path().filename().string());
    EXPECT_EQ(written, std::vector<std::string>{"fine.fwpreset"});
    // One message for each of the six refused names; only fine passes.
    EXPECT_EQ(m_prompt.Questions().size(), 6u);
    EXPECT_TRUE(std::any_of(m_prompt.Questions().begin(), m_prompt.Questions().end(),
                            [](const auto& question) { return question.text.Contains("../escaped"); }));
    // The length is given so that the zero character becomes part of the name; without it the text
    // would end after the a.
    EXPECT_FALSE(IsValidPresetName(wxString("a\0b", 3)));
}

TEST_F(PresetListTest, UnreadablePresetIsToldAndKeptOnDisk)
{
    ShipBuiltInPresets();
    PresetList list;
    list.LoadAll(0, false);
    WriteFile(UserPath("Damaged"), "<Settings><unclosed");
    list.LoadAll(0, false);
    PresetEntry* damaged = list.FindByName("Damaged");
    ASSERT_NE(damaged, nullptr);
    EXPECT_TRUE(damaged->IsDamaged());
    // An unreadable preset still appears in the list, but with default settings.
    EXPECT_EQ(damaged->Settings().output.format.outputType, ProductionSettings().output.format.outputType);
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("Damaged"));

    // Saving must skip the damaged entry. Writing its default settings would overwrite the only
    // copy of what the user had.
    list.SaveAll();
    wxString text;
    ASSERT_TRUE(ReadFileText(Text(UserPath("Damaged")), text));
    EXPECT_EQ(text, "<Settings><unclosed");
}

TEST_F(PresetListTest, WriteFailuresAreToldAndTheRestIsSaved)
{
    fs::create_directories(UserPath("Blocked")); // a folder where the file should go
    PresetList list;
    for (const char* name : {"Blocked", "Other"}) {
        auto entry = std::make_unique<PresetEntry>();
        entry->SetName(name);
        list.Add(std::move(entry));
    }
    // The blocked entry comes first in the list, so this also shows that a failure does not stop
    // the ones after it.
    EXPECT_EQ(list.SaveAll(), 1);
    EXPECT_TRUE(fs::is_regular_file(UserPath("Other")));
    ASSERT_EQ(m_prompt.Questions().size(), 1u);
    EXPECT_TRUE(m_prompt.Questions()[0].text.Contains("Blocked"));

    // A preset folder that cannot be created: nothing is written.
    WriteFile(m_home / "file-not-folder", "x");
    // The data folder now lies below a regular file, where no folder can be created.
    setenv("XDG_DATA_HOME", (m_home / "file-not-folder").c_str(), 1);
    EXPECT_EQ(list.SaveAll(), E_FAIL);
    // One more message for the whole attempt, not one for each of the two entries.
    EXPECT_EQ(m_prompt.Questions().size(), 2u);
}

} // namespace

namespace {


TEST_F(PresetListTest, ShippedPresetsAreTheFourBuiltInOnes)
{
    // Replaces the temporary source folder with the real source tree, so the presets that are
    // actually shipped get loaded. The user's folder is still the temporary one, and TearDown
    // clears the variable again.
    setenv("FW_SOURCE_DIR", SourceTreeFolder().c_str(), 1);
    PresetList list;
    list.LoadAll(0, false);
    ASSERT_EQ(list.GetCount(), 4);
    for (int id : {kStrBuiltInPreset1, kStrBuiltInPreset2, kStrBuiltInPreset3, kStrBuiltInPreset4}) {
        PresetEntry* entry = list.FindByName(LoadResourceString(id));
        ASSERT_NE(entry, nullptr) << LoadResourceString(id);
        EXPECT_TRUE(entry->Picture().has_value());
        EXPECT_FALSE(entry->GetDescription().empty());
    }
    EXPECT_EQ(list.FindByName("Mobile video")->Settings().output.format.outputType, 12u);
    EXPECT_TRUE(m_prompt.Questions().empty());
}

} // namespace
