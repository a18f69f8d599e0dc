/*
 * Checks that the production settings survive being written to and read from a document, a profile
 * and a copy, and that defaults and limits are applied on the way. Most tests build one heavily
 * edited record, send it through an archive in one mode, read it into a fresh record and compare
 * the two. The fixture swaps the process-wide profile for a private one, so code under test and
 * assertions look at the same store. Two further suites need no fixture: one walks the default
 * QuickTime atom container byte by byte, the other edits the document text of the output list.
 */
#include "document/settings/ProductionSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "document/markup/MarkupFiles.h"
#include "document/settings/QuickTimeAtoms.h"
#include "document/settings/SettingsArchive.h"
#include "document/settings/SettingsRoles.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/profile/ProfileStore.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "tests/support/TempDir.h"

namespace {

// Settings reads create the work folder: every test gets its own home and profile.
class ProductionSettingsTest : public testing::Test {
protected:
    // The environment and profile are in place before a test body constructs its first record,
    // which matters because default folders are worked out from them during construction.
    void SetUp() override
    {
        // The last argument makes setenv replace values inherited from the shell. Pointing
        // XDG_CONFIG_HOME here too lets a test put its own user-dirs.dirs directly in the home
        // folder.
        for (const char* variable : {"HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
            setenv(variable, m_home.Path().c_str(), 1);
        SetProfile(m_profile.get());
    }
    // Members are destroyed after TearDown, so the process stops pointing at m_profile while the
    // store still exists.
    void TearDown() override { SetProfile(nullptr); }

    wxString PathIn(const char* name) const { return (m_home / name).string(); }

    // Runs use with the profile file at path (opened now, written when use is done)
    // as the process's profile.
    template <typename Use>
    void WithFileProfile(const wxString& path, Use use)
    {
        // The local pointer owns the file store and SetProfile receives only a raw pointer. The
        // memory profile therefore has to be put back before this function returns and the store
        // is destroyed.
        auto file = OpenFileProfile(path);
        SetProfile(file.get());
        use();
        SetProfile(m_profile.get());
    }

    // The framework builds a new fixture object for each test, so neither the folder nor the
    // stored values carry over from one test to the next.
    TempDir m_home;
    std::unique_ptr<ProfileStore> m_profile = CreateMemoryProfile();
};

// A record that differs from the defaults in every group, companion groups included,
// and whose companion groups differ from the main ones.
ProductionSettings EditedSettings(const wxString& existingFolder)
{
    // existingFolder must really exist: reading replaces an output folder that is gone with the
    // default one, and the comparison with the written record would then fail.
    ProductionSettings settings;
    settings.general.workFolder = existingFolder;
    settings.general.blockA = {1, 0, 0, 0, 2, 0, 0, 0};
    settings.general.blockASize = 8;
    settings.general.autoSaveMinutes = 25;
    settings.general.recentProjects.Add("/home/user/one.fwp");
    // The ampersand and angle brackets are markup characters, so this entry comes back intact only
    // if the document escapes them.
    settings.general.recentProjects.Add("/home/user/two & <three>.fwp");
    settings.general.hotkey8011 = 0x0245;
    settings.general.pasteHintCount = 2;
    settings.general.overlaySectionBOpen = 0;
    settings.general.overlayListColumns = 0x2B;
    settings.general.value63 = 17;
    settings.optionsA.frameExportRate.Assign(25);
    settings.output.format.outputType = 12;
    settings.output.format.outputFolder = existingFolder;
    settings.output.pcmFormat = DefaultPcmFormat();
    settings.output.compressedFormat = DefaultCompressedFormat();
    settings.output.extraFilePath = "/tmp/extra file.txt";
    settings.output.pictureValues = {PicturePlacement::TopLeft, 4, 6, 150, 40, 1, 0x00FF00, 30, 0, 0, 0, 0, 0};
    // Type 9 here against 12 in the main group means that swapping the two groups, or reading one
    // into both, shows up as a difference.
    settings.companion.output.format.outputType = 9;
    settings.companion.output.format.outputFolder = existingFolder;
    settings.companion.output.pcmFormat = DefaultPcmFormat();
    settings.companion.output.compressedFormat = DefaultCompressedFormat();
    settings.companion.optionsA.frameExportKeyInterval = 77;
    settings.companion.playerPage.boxWidth = 400;
    // The rate is 16.16 fixed point: 0xBB80 is 48000 and sits in the upper half, with a zero
    // fraction below it.
    settings.companion.quickTime.qtSampleRate = 0xBB800000u; // 48000 Hz
    settings.companion.encoderDll.encoderRateSlots = {1, 1, 0, 0, 0, 0, 0, 0, 1};
    settings.companion.screenCodec.rateSlotKbps[7] = 999;
    settings.companion.smallOptions.settingsBlockText = "companion block";
    settings.companion.package.bitRate = 123456;
    settings.companion.sectionE8.streamQuality = 12;
    // The profile holds this scale in thousandths, so 1.25 is stored as 1250 and comes back
    // without rounding.
    settings.playerPage.playerScale = 1.25f;
    settings.playerPage.value31 = -20;
    settings.quickTime.qtDepth = 32;
    settings.quickTime.qtChannels = 2;
    // The array counts from zero and the profile names from one: this element is the entry Flag16.
    settings.flagSet.flags[15] = 1;
    settings.encoderDll.encoderAudioChoice = 3;
    settings.screenCodec.screenFrameRate.Assign(15);
    settings.smallOptions.settingsBlockText = "<quality>high</quality>";
    settings.package.quality = 90;
    settings.sectionE8.value370 = 8;
    // The line break has to survive both forms of storage; in a profile file, where an entry takes
    // one line, it is written as a backslash and an n.
    settings.outputList.infoText2 = "Line one\nline two";
    settings.tailOptions.keptTotalWidth = 1024;
    settings.tailOptions.destinationNote = "Upload to the team's share";
    return settings;
}

// The record (or group) as read back from a document it was written to.
template <typename Settings>
Settings ReadBackThroughDocument(Settings& written)
{
    // Takes the record by non-const reference because Serialize works in both directions and may
    // change what it writes, for example by stamping the version or correcting a value. The
    // document passes from writer to reader in memory, so no file is involved.
    SettingsArchive writer(ArchiveMode::WriteDocument);
    written.Serialize(writer);
    SettingsArchive reader(ArchiveMode::ReadDocument);
    // The document must be in the reader before Serialize runs, since that call takes the values
    // out of it.
    reader.Document() = writer.FinishDocument();
    Settings read;
    read.Serialize(reader);
    return read;
}

// A record read from the profile where written was stored equals it, but for the
// version (not a group) and the kept player size, which shares its entries in the
// profile with the general one.
void ExpectReadBackFromProfile(ProductionSettings written, ProductionSettings read)
{
    // Both records are passed by value, so these adjustments stay local to the check.
    read.version = written.version;
    // Two fields compete for one profile entry, and the kept width is the one that remains. With
    // EditedSettings both fields therefore read back as 1024, whatever the general group held
    // before.
    written.general.playerTotalWidth = written.tailOptions.keptTotalWidth;
    // Single groups are compared before the whole record so that a failure points to the group
    // that differs.
    EXPECT_EQ(read.general, written.general);
    EXPECT_EQ(read.output, written.output);
    EXPECT_EQ(read.companion, written.companion);
    EXPECT_EQ(read.tailOptions, written.tailOptions);
    EXPECT_EQ(read, written);
}

TEST_F(ProductionSettingsTest, RecordWrittenToADocumentReadsBackEqual)
{
    const wxString folder = m_home.Path().string();
    ProductionSettings written = EditedSettings(folder);
    const wxString path = PathIn("preset.fws");
    {
        // The inner scope ends the writing archive before the reading one opens the same path.
        SettingsArchive archive(ArchiveMode::WriteDocument, path);
        written.Serialize(archive);
    }
    // EditedSettings leaves the version alone, so this shows that writing stamps the current
    // version on the record in memory as well as in the document.
    EXPECT_EQ(written.version, ProductionSettings::kCurrentVersion);

    ProductionSettings read;
    SettingsArchive archive(ArchiveMode::ReadDocument, path);
    read.Serialize(archive);
    EXPECT_EQ(archive.Version(), ProductionSettings::kCurrentVersion);
    EXPECT_EQ(read.general, written.general);
    EXPECT_EQ(read.output, written.output);
    EXPECT_EQ(read.companion.output, written.companion.output);
    EXPECT_EQ(read.companion.optionsA, written.companion.optionsA);
    EXPECT_EQ(read.companion.quickTime, written.companion.quickTime);
    EXPECT_EQ(read.companion, written.companion);
    EXPECT_EQ(read, written);
}

TEST_F(ProductionSettingsTest, RecordWrittenToTheProfileReadsBackEqual)
{
    const wxString folder = m_home.Path().string();
    ProductionSettings written = EditedSettings(folder);
    {
        // In the profile modes the second argument is a section name, where the document modes
        // take a file path. A fresh record loads from the same section by default, which is how
        // the values are found again.
        SettingsArchive archive(ArchiveMode::WriteProfile, written.sectionName);
        written.Serialize(archive);
    }
    ProductionSettings read;
    read.LoadAllFromProfile();
    ExpectReadBackFromProfile(written, read);
}

TEST_F(ProductionSettingsTest, RecordSavedToTheProfileFileReadsBackEqualInTheNextRun)
{
    ProductionSettings written = EditedSettings(m_home.Path().string());
    const wxString path = PathIn("profile.ini");
    // Each call opens the file anew. The second one can only see what the first left on disk,
    // which stands in for a restart of the program.
    WithFileProfile(path, [&] { written.SaveAllToProfile(); });
    ProductionSettings read;
    WithFileProfile(path, [&] { read.LoadAllFromProfile(); });
    ExpectReadBackFromProfile(written, read);
}

// A profile file as an earlier run left it: every kind of value, in the main section
// and the companion one, a section of another window between them, names in another
// case than the program's.
TEST_F(ProductionSettingsTest, ProfileFileOfAnEarlierRunGivesItsValuesToEveryGroup)
{
    const wxString folder = m_home.Path().string();
    const wxString path = PathIn("profile.ini");
    // A doubled backslash in these literals puts a backslash and an n in the file. That pair
    // separates the entries of RecentProjects and marks the line break inside InfoText2.
    ASSERT_TRUE(WriteFileText(path, "[Settings]\n"
                                    "AutoSaveMinutes=25\n"
                                    "workfolder=" + folder + "\n"
                                    "RecentProjects=/home/ann/one.fwp\\n/home/ann/two & <three>.fwp\n"
                                    "BlockA=AQAAAAIAAAA=\n"
                                    "Value63=17\n"
                                    "Colour106=-1\n"
                                    "PlayerScale=1250\n"
                                    "BoxWidth=500\n"
                                    "Flag16=1\n"
                                    "InfoText2=Line one\\nline two\n"
                                    "DestinationNote=Upload to the team's share\n"
                                    "Quality=not a number\n"
                                    "[MainWindow]\n"
                                    "BoxWidth=900\n"
                                    "[Settings/Companion]\n"
                                    "BoxWidth=400\n"
                                    "BitRate=123456\n"));
    ProductionSettings read;
    WithFileProfile(path, [&] { read.LoadAllFromProfile(); });

    const ProductionSettings defaults;
    EXPECT_EQ(read.general.autoSaveMinutes, 25);
    // The file spells this name entirely in lower case, so finding it shows that names are matched
    // without regard to case.
    EXPECT_EQ(read.general.workFolder, folder);
    EXPECT_EQ(read.general.recentProjects.Entries(),
              (std::vector<wxString>{"/home/ann/one.fwp", "/home/ann/two & <three>.fwp"}));
    EXPECT_EQ(read.general.blockA, (std::vector<uint8_t>{1, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(read.general.value63, 17u);
    // The stored text is -1; read into an unsigned 32-bit field it becomes the value with every
    // bit set.
    EXPECT_EQ(read.general.colour106, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(read.playerPage.playerScale, 1.25f);
    // BoxWidth appears in three sections as 500, 900 and 400. Getting 500 here and 400 for the
    // companion shows that each group reads its own section and that the MainWindow value reaches
    // neither.
    EXPECT_EQ(read.playerPage.boxWidth, 500);
    EXPECT_EQ(read.flagSet.flags[15], 1);
    EXPECT_EQ(read.outputList.infoText2, "Line one\nline two");
    EXPECT_EQ(read.tailOptions.destinationNote, "Upload to the team's share");
    EXPECT_EQ(read.package.quality, defaults.package.quality); // not a number: the default
    EXPECT_EQ(read.companion.playerPage.boxWidth, 400);
    EXPECT_EQ(read.companion.package.bitRate, 123456);
    // Only the companion section has a BitRate, and the main group must not pick it up from there.
    EXPECT_EQ(read.package.bitRate, defaults.package.bitRate);
}

TEST_F(ProductionSettingsTest, ProfileWithoutCompanionGroupsLeavesThemAtTheirDefaults)
{
    // Only the main section gets a value. The companion group has to fall back to its own default
    // of 336 and not to the 500 stored for the main group.
    m_profile->WriteInt("Settings", "BoxWidth", 500);
    ProductionSettings read;
    read.LoadAllFromProfile();
    EXPECT_EQ(read.playerPage.boxWidth, 500);
    EXPECT_EQ(read.companion.playerPage.boxWidth, 336);
}

TEST_F(ProductionSettingsTest, AssignmentCopiesEverythingButTheVersion)
{
    ProductionSettings source = EditedSettings(m_home.Path().string());
    source.version = "old";
    source.general.rangeStart = 5;
    // Any value other than 1 works here: the copy must show its own 1, not the 7 of the source.
    source.general.runFlag = 7;
    ProductionSettings copy = ProductionSettings::CopyConstruct(&source);
    EXPECT_EQ(copy.general.rangeStart, 5);
    EXPECT_EQ(copy.general.runFlag, 1); // run-time, not copied
    EXPECT_TRUE(copy.version.empty());
    // The two fields that copying leaves out are filled in by hand, so the comparison that follows
    // covers all the others.
    copy.version = source.version;
    copy.general.runFlag = source.general.runFlag;
    EXPECT_EQ(copy, source);

    // The reference names the same object as copy. An assignment that emptied its vectors before
    // reading the source would lose the blocks here.
    const ProductionSettings& itself = copy;
    copy = itself; // self-assignment keeps everything, blocks included
    EXPECT_EQ(copy, source);
    // A null source is accepted and gives a record without a section name.
    EXPECT_TRUE(ProductionSettings::CopyConstruct(nullptr).sectionName.empty());
}

TEST_F(ProductionSettingsTest, ResetRecordStoresNoBlocksAndReadsBackDefaultAudio)
{
    ProductionSettings settings;
    EXPECT_TRUE(settings.general.blockA.empty());
    EXPECT_EQ(settings.general.blockASize, 0);
    EXPECT_TRUE(settings.output.pcmFormat.empty());
    EXPECT_EQ(settings.quickTime.settingsContainer.size(), 1173u);
    // All 24 low bits are set, so every option in that range starts switched on.
    EXPECT_EQ(settings.general.optionWord, 0xFFFFFF);
    EXPECT_EQ(settings.general.duration2272, 10000000);

    // The audio blocks are empty in memory and are filled in on reading, so a record with no
    // formats gains the defaults by one round trip. The general block has no such default and
    // stays empty.
    const ProductionSettings read = ReadBackThroughDocument(settings);
    EXPECT_TRUE(read.general.blockA.empty());
    EXPECT_EQ(read.output.pcmFormat, DefaultPcmFormat());
    EXPECT_EQ(read.output.compressedFormat.size(), 30u);
    EXPECT_EQ(read.output.format.outputFolder, OutputSettings::DefaultOutputFolder());
}

TEST_F(ProductionSettingsTest, OutputsGoToTheDocumentsFolderTheUserNamedWhenTheRecordNamesNone)
{
    std::filesystem::create_directories(m_home / "Mes documents");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the record below looks for the file. $HOME in the line stands for the test's own home, and
    // the space in the folder name must survive parsing.
    std::ofstream(m_home / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Mes documents\"\n";
    const wxString expected = PathIn("Mes documents") + "/Framewright/Productions";

    // The default folder is worked out while the record is constructed, so the folder and the file
    // naming it have to exist by now.
    ProductionSettings fresh;
    EXPECT_EQ(fresh.output.format.outputFolder, expected);
    EXPECT_EQ(fresh.companion.output.format.outputFolder, expected);

    // A record whose folder is gone reads back with the same default.
    fresh.output.format.outputFolder = PathIn("gone");
    const ProductionSettings read = ReadBackThroughDocument(fresh);
    EXPECT_EQ(read.output.format.outputFolder, expected);
    EXPECT_EQ(read.companion.output.format.outputFolder, expected);
}

TEST_F(ProductionSettingsTest, AudioFormatBlocksClaimingMoreThanTheyHoldAreReplaced)
{
    OutputSettings output;
    output.pcmFormat = DefaultPcmFormat();
    // Byte 16 is the low byte of the extra-size field in a wave format header. The block keeps its
    // old length, so the claim cannot be met.
    output.pcmFormat[16] = 200; // claims 200 extra bytes it does not have
    // Three bytes are too few even for the header. Each damaged block is replaced by the default
    // of its own kind.
    output.compressedFormat = {1, 2, 3};
    const OutputSettings read = ReadBackThroughDocument(output);
    EXPECT_EQ(read.pcmFormat, DefaultPcmFormat());
    EXPECT_EQ(read.compressedFormat, DefaultCompressedFormat());
}

TEST_F(ProductionSettingsTest, PlayerPageReadWithoutItsScaleKeepsIt)
{
    PlayerPageSettings player;
    ASSERT_FLOAT_EQ(player.playerScale, 1.0f);
    SettingsArchive reader(ArchiveMode::ReadDocument);
    // The reader's document is empty, so the scale is absent. An absent scale has to leave the
    // current 1.0 alone and not turn it into zero.
    player.Visit(reader, nullptr);
    EXPECT_FLOAT_EQ(player.playerScale, 1.0f);
}

TEST_F(ProductionSettingsTest, LimitsAndWriteRulesHoldAfterEveryVisit)
{
    PlayerPageSettings player;
    // These values lie outside their limits and are replaced by a fixed value, not moved to the
    // nearest bound: 15 becomes 5 and -21 becomes 10. The -20 in EditedSettings is still accepted,
    // so that limit lies exactly between the two.
    player.type8AudioRow2 = 15;
    player.value31 = -21;
    // As an unsigned number -1 is the largest value there is, so it fails an upper limit that a
    // signed comparison would let it pass.
    player.type8AudioList = -1; // compared as unsigned
    PlayerPageSettings loaded;
    // In copy mode Visit takes the values from its second argument and applies the limits to the
    // object it is called on.
    SettingsArchive copier(ArchiveMode::Copy);
    loaded.Visit(copier, &player);
    EXPECT_EQ(loaded.type8AudioRow2, 5);
    EXPECT_EQ(loaded.value31, 10);
    EXPECT_EQ(loaded.type8AudioList, 2);

    // Writing corrects the object itself, not just the output, which is why the check looks at
    // options and never reads the document back.
    for (uint32_t format : {1u, 9u}) {
        OptionSettingsA options;
        options.frameExportColourFormat = format;
        SettingsArchive writer(ArchiveMode::WriteDocument);
        options.Serialize(writer);
        EXPECT_EQ(options.frameExportColourFormat, 0u);
    }

    GeneralSettings general;
    general.value54 = 2;
    SettingsArchive writer(ArchiveMode::WriteProfile, "General");
    general.Serialize(writer);
    // The corrected 1 has to appear both in memory and in the stored entry, so the two cannot
    // drift apart after a save.
    EXPECT_EQ(general.value54, 1u);
    EXPECT_EQ(m_profile->GetInt("General", "Value54", 0), 1);
}

TEST_F(ProductionSettingsTest, UnusableWorkFolderIsReportedOnceAndKept)
{
    // The prompt is a local object that collects the questions in place of a real user. It is
    // unhooked below before it goes out of scope.
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    // A folder below a file cannot be created.
    const wxString blocker = PathIn("file");
    ASSERT_TRUE(WriteFileText(blocker, "x"));
    m_profile->WriteString("General", "WorkFolder", blocker + "/work");
    GeneralSettings general;
    // Loading tries to create the folder, fails, asks once and keeps the stored path, so the
    // user's setting is not silently replaced.
    general.LoadFromProfile("General");
    SetUserPrompt(nullptr);
    EXPECT_EQ(general.workFolder, blocker + "/work");
    EXPECT_EQ(prompt.Questions().size(), 1u);

    // An empty folder becomes the default work folder, created.
    m_profile->WriteString("General", "WorkFolder", "");
    // The same object is loaded again, so the unusable path from the first load must give way to
    // the default.
    general.LoadFromProfile("General");
    EXPECT_FALSE(general.workFolder.empty());
    EXPECT_TRUE(std::filesystem::is_directory(general.workFolder.utf8_string()));
}

TEST_F(ProductionSettingsTest, OutputSizeOfZeroUsesBothDefaultDimensions)
{
    ProductionSettings settings;
    // One zero is enough to drop both arguments: the 480 is ignored and the size becomes 800 by
    // 600, not 800 by 480. The call also stores the size in the profile by itself, with no
    // separate save.
    EXPECT_TRUE(settings.SetOutputSize(0, 480));
    EXPECT_EQ(settings.output.format.currentWidth, 800);
    EXPECT_EQ(settings.output.format.currentHeight, 600);
    EXPECT_EQ(m_profile->GetInt("Settings", "ProjectHeight", 0), 600);
    settings.SetOutputSize(1280, 720);
    EXPECT_EQ(settings.dimensions.width, 1280u);
    // Clearing bit 0x800 in 0xFFFFFF leaves 0xFFF7FF, and the other options stay on.
    settings.SetOptionFlag(0x800, false);
    EXPECT_EQ(settings.general.optionWord, 0xFFF7FF);
}

// Reads a big-endian 32-bit value.
uint32_t Read32(const std::vector<uint8_t>& bytes, size_t at)
{
    // The caller must make sure that four bytes are available from at, since the indexing is
    // unchecked. The casts come before the shifts because a byte of 128 or more, shifted left by
    // 24 as an int, would not fit.
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

TEST(QuickTimeAtomsTest, DefaultContainerHasTheExactLayout)
{
    const std::vector<uint8_t> bytes = DefaultH264AtomContainer();
    ASSERT_EQ(bytes.size(), 1173u);
    // Twelve zero bytes come before the root atom. Its size of 1161 then accounts for the rest: 12
    // + 1161 = 1173.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12), std::vector<uint8_t>(12, 0));
    EXPECT_EQ(Read32(bytes, 12), 1161u);

    // Walks the tree: every parent's size is 20 plus its children's, and the atoms
    // appear in the order, with the ids, sizes and child counts of the container.
    struct Atom {
        std::string path;
        uint32_t id, size, children;
    };
    std::vector<Atom> atoms;
    // A std::function is used because the lambda calls itself by name. It records the atom at the
    // given offset, then its children depth first, and returns the offset just past the atom,
    // where the next sibling starts.
    std::function<size_t(size_t, const std::string&)> walk = [&](size_t at, const std::string& parent) {
        // An atom header is 20 bytes: size at 0, four-letter type at 4, id at 8 and a 16-bit child
        // count at 14. Children or data follow it.
        const uint32_t size = Read32(bytes, at);
        const std::string type(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at) + 8);
        const uint32_t children = uint32_t(bytes[at + 14]) << 8 | bytes[at + 15];
        const std::string path = parent.empty() ? type : parent + "/" + type;
        atoms.push_back({path, Read32(bytes, at + 8), size, children});
        size_t child = at + 20;
        for (uint32_t i = 0; i < children; ++i)
            child = walk(child, path);
        // A leaf carries data after its header, so only parents can be checked this way. For
        // example, sean/vide/effe has one child of 116 bytes, and 20 + 116 gives its 136.
        if (children > 0) {
            EXPECT_EQ(child - at, size) << path;
        }
        return at + size;
    };
    // Ending exactly at the last byte shows that the root leaves no gap and no surplus at the end.
    EXPECT_EQ(walk(12, ""), bytes.size());
    ASSERT_EQ(atoms.size(), 43u);
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"sean", 1161}, {"sean/vide", 547}, {"sean/vide/sptl", 34}, {"sean/vide/effe", 136},
        {"sean/vide/effe/fxfx", 116}, {"sean/isiz", 214}, {"sean/soun", 275}, {"sean/soun/cdec", 135},
        {"sean/save", 63}, {"sean/save/ssty", 22}};
    for (const auto& [path, size] : expected) {
        // A lambda cannot capture a structured binding before C++20, so the path gets an ordinary
        // name first.
        const std::string& wanted = path;
        auto found = std::find_if(atoms.begin(), atoms.end(), [&](const Atom& a) { return a.path == wanted; });
        ASSERT_NE(found, atoms.end()) << path;
        EXPECT_EQ(found->size, size) << path;
    }
    // The result is used unchecked because the loop above has already stopped the test if this
    // path is missing.
    auto effe = std::find_if(atoms.begin(), atoms.end(), [](const Atom& a) { return a.path == "sean/vide/effe"; });
    EXPECT_EQ(effe->id, 2u);
    // Siblings of one type share a path, so a lookup by path finds just the first; their ids tell
    // them apart.
    std::vector<uint32_t> spliIds;
    for (const Atom& atom : atoms)
        if (atom.path == "sean/vide/effe/fxfx/spli")
            spliIds.push_back(atom.id);
    EXPECT_EQ(spliIds, (std::vector<uint32_t>{1, 2}));
    // The sample rate 44100 in 16.16 and the AAC descriptor's tail.
    EXPECT_EQ(Read32(bytes, 12 + 20 + 547 + 214 + 20 + 24 + 20), 0xAC440000u);
    // This offset is counted back from the end. Taking 63, 21 and 21 from 1173 gives 1068, the end
    // of the sound atom, and 28 and 4 more lead to 1036.
    EXPECT_EQ(Read32(bytes, 12 + 1161 - 63 - 21 - 21 - 28 - 4), 0x30801D88u);
}

} // namespace

// The output list's rows in their table's order: row 23 is the per-item names switch,
// off by default; a document that sets row 23 asks for one output per item, and one
// that sets row 24 does not.
TEST(OutputListRowsTest, RowTwentyThreeIsThePerItemNamesSwitch)
{
    SettingsArchive writer(ArchiveMode::WriteDocument);
    OutputListSettings list;
    list.Serialize(writer);
    const wxString text = writer.FinishDocument().Text();
    // The rows as the document holds them, one "<v" each, from row 1.
    std::vector<size_t> rows;
    // Starting each search one past the last hit finds the rows in order. Row n is at rows[n - 1],
    // since the vector counts from zero.
    for (size_t at = text.find("<v "); at != wxString::npos; at = text.find("<v ", at + 1))
        rows.push_back(at);
    // Stops the test here if rows are missing, because the code below indexes up to rows[23]
    // without a check.
    ASSERT_GE(rows.size(), 24u);
    const auto valueOf = [&](size_t row) {
        const size_t open = text.find('>', rows[row - 1]);
        return text.Mid(open + 1, text.find('<', open) - open - 1);
    };
    EXPECT_EQ(valueOf(23), "0");
    // Row 24 is the control: if the table were shifted by one, the neighbour would switch the
    // names on instead.
    for (const size_t row : {23u, 24u}) {
        wxString set = text;
        const size_t open = set.find('>', rows[row - 1]);
        // One character replaces one character in a fresh copy, so offsets found in the original
        // text still fit.
        set.replace(open + 1, 1, "1");
        SettingsArchive reader(ArchiveMode::ReadDocument);
        reader.Document().SetText(set);
        ProductionSettings settings;
        settings.outputList.Serialize(reader);
        EXPECT_EQ(PerItemNamesOn(settings), row == 23) << "row " << row;
    }
}
