/*
 * Runs one struct with a field of each visitor kind through the archive in its reset, copy,
 * document and profile modes, then drives single visitors and sections directly. Sample::Visit is
 * the one list of names, defaults and copy sources, so the mode of the archive handed to it
 * decides whether the same calls fill, copy, write or read. Values travel from Sample::Edited
 * through a writer into a sample started from Sample::Reset, and ExpectSame compares the two ends.
 * An archive with a path writes its file on destruction, so a writer's scope has to end before the
 * file is read.
 */
#include "document/settings/SettingsArchive.h"

#include <gtest/gtest.h>

#include "document/markup/MarkupFiles.h"
#include "document/preferences/PathList.h"
#include "platform/profile/ProfileStore.h"
#include "tests/support/TempDir.h"

namespace {

// One field of every visitor kind, with a section in the middle as the production
// settings have one for their companion groups.
struct Sample {
    wxString text;
    PathList paths{3};
    int32_t signedValue = 0;
    int intValue = 0;
    uint32_t unsignedValue = 0;
    uint32_t word = 0;
    float scaled = 0;
    int flags[3] = {};
    std::vector<uint8_t> block;
    MarkupDocument document;
    int companion = 0;

    // With a source, each visitor gets the address of the matching field there; without one it
    // gets null. Only the Copy test passes a source. A new field belongs here, in Edited and in
    // ExpectSame, or its loss on a round trip goes unnoticed.
    void Visit(SettingsArchive& archive, const Sample* source = nullptr)
    {
        archive.VisitString("Text", text, "default text", source ? &source->text : nullptr);
        // The default list is a single string with a newline between entries, so this one gives
        // "/a" and "/b".
        archive.VisitStringArray("Paths", paths, "/a\n/b", source ? &source->paths : nullptr);
        archive.VisitSigned("Signed", signedValue, -7, source ? &source->signedValue : nullptr);
        archive.VisitInt("Int", intValue, 5, source ? &source->intValue : nullptr);
        archive.VisitUnsigned("Unsigned", unsignedValue, 0xAC440000u, source ? &source->unsignedValue : nullptr);
        archive.VisitWord("Word", word, 0xC0C0C0, source ? &source->word : nullptr);
        // The 100 is the scale of the stored integer: 0.25 is kept as 25.
        archive.VisitScaledFloat("Scaled", scaled, 0.5f, 100, source ? &source->scaled : nullptr);
        // The 1 is the index of the entry set by default, not a mask, so a reset gives {0, 1, 0}.
        // The source array decays to a pointer here and needs no address operator.
        archive.VisitFlagArray("Flags", flags, 1, source ? source->flags : nullptr);
        archive.VisitBlob("Block", block, nullptr, source ? &source->block : nullptr);
        archive.VisitSubDocument("Document", document, "<v n=\"Inner\" t=\"2\">4</v>",
                                 source ? &source->document : nullptr);
        // The section reuses the entry name "Int" on purpose: the two values stay apart only if
        // the section really separates them.
        archive.BeginSection("Companion");
        archive.VisitInt("Int", companion, 9, source ? &source->companion : nullptr);
        archive.EndSection("Companion");
    }

    static Sample Reset()
    {
        Sample sample;
        SettingsArchive archive(ArchiveMode::Reset);
        sample.Visit(archive);
        return sample;
    }

    // Each field gets a value different from its default, so one that is skipped on the way and
    // keeps its default makes ExpectSame fail.
    static Sample Edited()
    {
        Sample sample = Reset();
        // Markup characters, quotes and a line break all have to be escaped and restored for this
        // text to survive storage.
        sample.text = "a <b> & \"c\"\nnext";
        sample.paths.Add("/c");
        // The lowest value has no positive counterpart, so code that parses the digits first and
        // negates afterwards would overflow on it.
        sample.signedValue = std::numeric_limits<int32_t>::min();
        sample.intValue = -1;
        sample.unsignedValue = 0xFFFFFFFFu;
        sample.word = 0x31637661;
        sample.scaled = 0.25f;
        sample.flags[0] = 1;
        sample.flags[1] = 0;
        sample.flags[2] = 1;
        // A zero byte catches handling as a terminated string, and 250 catches a detour through
        // signed characters.
        sample.block = {0, 1, 2, 250};
        sample.document = MarkupDocument::FromText("<v n=\"Inner\" t=\"2\">8</v>");
        sample.companion = 11;
        return sample;
    }
};

void ExpectSame(const Sample& a, const Sample& b)
{
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.paths.Entries(), b.paths.Entries());
    EXPECT_EQ(a.signedValue, b.signedValue);
    EXPECT_EQ(a.intValue, b.intValue);
    EXPECT_EQ(a.unsignedValue, b.unsignedValue);
    EXPECT_EQ(a.word, b.word);
    EXPECT_EQ(a.scaled, b.scaled);
    // Built-in arrays would be compared by address, so both are copied into vectors to compare
    // their entries.
    EXPECT_EQ(std::vector<int>(a.flags, a.flags + 3), std::vector<int>(b.flags, b.flags + 3));
    EXPECT_EQ(a.block, b.block);
    EXPECT_EQ(a.document.Text(), b.document.Text());
    EXPECT_EQ(a.companion, b.companion);
}

TEST(SettingsArchiveTest, ResetGivesEveryDefault)
{
    const Sample sample = Sample::Reset();
    EXPECT_EQ(sample.text, "default text");
    EXPECT_EQ(sample.paths.Entries(), (std::vector<wxString>{"/a", "/b"}));
    EXPECT_EQ(sample.signedValue, -7);
    EXPECT_EQ(sample.intValue, 5);
    EXPECT_EQ(sample.unsignedValue, 0xAC440000u);
    EXPECT_EQ(sample.word, 0xC0C0C0u);
    EXPECT_EQ(sample.scaled, 0.5f);
    EXPECT_EQ(std::vector<int>(sample.flags, sample.flags + 3), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(sample.block.empty());
    EXPECT_EQ(sample.document.Text(), "<v n=\"Inner\" t=\"2\">4</v>");
    EXPECT_EQ(sample.companion, 9);
}

TEST(SettingsArchiveTest, CopyTakesEveryFieldFromTheSource)
{
    const Sample source = Sample::Edited();
    Sample copy = Sample::Reset();
    SettingsArchive archive(ArchiveMode::Copy);
    copy.Visit(archive, &source);
    ExpectSame(copy, source);

    // A group copied onto itself keeps its block.
    SettingsArchive again(ArchiveMode::Copy);
    // Source and target are the same object here, so clearing the target's block before copying
    // would also empty the source.
    copy.Visit(again, &copy);
    EXPECT_EQ(copy.block, source.block);
}

TEST(SettingsArchiveTest, DocumentWrittenAndReadBackGivesEveryField)
{
    TempDir folder;
    const wxString path = (folder / "sample.fws").string();
    const Sample written = Sample::Edited();
    {
        SettingsArchive archive(ArchiveMode::WriteDocument, path);
        // Visit takes its fields as modifiable even when writing, so the const sample is copied
        // first.
        Sample copy = written;
        copy.Visit(archive);
    }
    Sample read = Sample::Reset();
    SettingsArchive archive(ArchiveMode::ReadDocument, path);
    read.Visit(archive);
    ExpectSame(read, written);
}

TEST(SettingsArchiveTest, InMemoryDocumentsTravelThroughTheArchive)
{
    Sample written = Sample::Edited();
    SettingsArchive writer(ArchiveMode::WriteDocument);
    written.Visit(writer);
    // Without a path there is no file: FinishDocument hands over the completed document, and a
    // reader takes it through Document() before its first visit.
    const MarkupDocument document = writer.FinishDocument();
    EXPECT_TRUE(document.IsWellFormed());

    SettingsArchive reader(ArchiveMode::ReadDocument);
    reader.Document() = document;
    Sample read = Sample::Reset();
    read.Visit(reader);
    ExpectSame(read, written);
}

TEST(SettingsArchiveTest, ProfileWrittenAndReadBackGivesEveryField)
{
    auto profile = CreateMemoryProfile();
    Sample written = Sample::Edited();
    {
        SettingsArchive archive(ArchiveMode::WriteProfile, "Main");
        archive.UseProfile(*profile);
        written.Visit(archive);
        // BeginSection extends the section name and EndSection cuts it again, so a full visit ends
        // at the name it started with.
        EXPECT_EQ(archive.Section(), "Main");
    }
    // A nested section is stored under its names joined by a slash.
    EXPECT_EQ(profile->GetInt("Main/Companion", "Int", 0), 11);
    EXPECT_EQ(profile->GetInt("Main", "Scaled", 0), 25);

    Sample read = Sample::Reset();
    SettingsArchive archive(ArchiveMode::ReadProfile, "Main");
    archive.UseProfile(*profile);
    read.Visit(archive);
    read.companion = written.companion; // mode 3 reads one section only
    ExpectSame(read, written);
}

TEST(SettingsArchiveTest, MissingEntriesGiveDefaultsFromTheProfileAndKeepFieldsFromADocument)
{
    auto profile = CreateMemoryProfile();
    Sample fromProfile = Sample::Edited();
    // Nothing was written to this profile, so each lookup misses and the edited values must give
    // way to the defaults.
    SettingsArchive profileArchive(ArchiveMode::ReadProfile, "Empty");
    profileArchive.UseProfile(*profile);
    fromProfile.Visit(profileArchive);
    ExpectSame(fromProfile, Sample::Reset());

    TempDir folder;
    Sample fromDocument = Sample::Edited();
    // The file does not exist, so no entry is found. Most fields then keep their edited values;
    // the list, the block and the mask are the exceptions set below.
    SettingsArchive documentArchive(ArchiveMode::ReadDocument, (folder / "missing.fws").string());
    fromDocument.Visit(documentArchive);
    Sample expected = Sample::Edited();
    expected.paths.Split({});  // a missing list reads as empty
    expected.block.clear();    // a missing block leaves no block
    expected.flags[0] = 0;     // a missing mask reads as the default entry alone
    expected.flags[1] = 1;
    expected.flags[2] = 0;
    ExpectSame(fromDocument, expected);
}

TEST(SettingsArchiveTest, ScaledFloatsRoundByAddingOneHalfAndTruncating)
{
    struct Case {
        float value;
        int32_t stored;
        float readBack;
    };
    // The stored value is value * 100 + 0.5 with the fraction dropped. 0.004 gives 0.9 and so 0;
    // -0.25 gives -24.5 and so -24. 1e20 exceeds the integer range and is held at the maximum,
    // 2147483647, which reads back as 21474836.47.
    const Case cases[] = {
        {0.25f, 25, 0.25f},
        {0.004f, 0, 0.0f},
        {-0.25f, -24, -0.24f}, // the rule loses one unit on negative values
        {1e20f, std::numeric_limits<int32_t>::max(), 21474836.47f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        MarkupDocument document;
        {
            SettingsArchive writer(ArchiveMode::WriteDocument);
            float field = c.value;
            writer.VisitScaledFloat("S", field, 0, 100, nullptr);
            document = writer.FinishDocument();
        }
        int cursor = 0;
        int32_t stored = 0;
        ASSERT_TRUE(document.ReadValue("S", stored, cursor, MarkupValueType::Int32));
        EXPECT_EQ(stored, c.stored);
        SettingsArchive reader(ArchiveMode::ReadDocument);
        reader.Document() = document;
        // No case expects 99, so a reader that leaves the field untouched fails.
        float read = 99;
        reader.VisitScaledFloat("S", read, 0, 100, nullptr);
        EXPECT_FLOAT_EQ(read, c.readBack);
    }
}

TEST(SettingsArchiveTest, FlagArraysCountOnlyEntriesOfExactlyOne)
{
    const std::vector<int> entries = {1, 2, 1, 0, -1};
    // Entries 0 and 2 are exactly 1 and set bits 0 and 2; the 2 and the -1 are nonzero but do not
    // count.
    EXPECT_EQ(SettingsArchive::PackFlags(entries), 0b00101u);
    // Entry 32 shares bit 0 with entry 0.
    std::vector<int> wide(33, 0);
    wide[32] = 1;
    EXPECT_EQ(SettingsArchive::PackFlags(wide), 1u);
    // Unpacking goes by the same shared bit, so the single bit 0 turns on both entry 0 and entry
    // 32.
    SettingsArchive::UnpackFlags(1u, wide);
    EXPECT_EQ(wide[0], 1);
    EXPECT_EQ(wide[32], 1);

    // A missing mask reads as the default entry alone.
    int flags[3] = {1, 1, 1};
    SettingsArchive reader(ArchiveMode::ReadDocument);
    reader.VisitFlagArray("Missing", flags, 2, nullptr);
    EXPECT_EQ(std::vector<int>(flags, flags + 3), (std::vector<int>{0, 0, 1}));
}

TEST(SettingsArchiveTest, EndSectionCutsOnlyAWholeSectionName)
{
    struct Case {
        const char* base;
        const char* begin;
        const char* end;
        const char* expected;
    };
    // EndSection looks for the last whole component with the given name and cuts from there to the
    // end. In the fourth row "Settings/Companion/CompanionX" becomes "Settings", because
    // CompanionX does not match but the component before it does. In the last row only the second
    // Companion goes. A name that is not found leaves the section unchanged.
    const Case cases[] = {
        {"Settings", "Companion", "Companion", "Settings"},
        {"Settings", "Companion", "Other", "Settings/Companion"},
        {"Settings/CompanionX", "Companion", "Companion", "Settings/CompanionX"},
        {"Settings/Companion", "CompanionX", "Companion", "Settings"},
        {"Settings/Companion/Part", "Companion", "Companion", "Settings/Companion/Part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        SettingsArchive archive(ArchiveMode::WriteProfile, c.base);
        archive.BeginSection(c.begin);
        archive.EndSection(c.end);
        EXPECT_EQ(archive.Section(), c.expected);
    }
}

TEST(SettingsArchiveTest, NestedSectionsBecomeNestedElementsInADocument)
{
    SettingsArchive writer(ArchiveMode::WriteDocument);
    writer.BeginSection("Outer");
    writer.BeginSection("Inner");
    int value = 3;
    writer.VisitInt("Value", value, 0, nullptr);
    writer.EndSection("Inner");
    writer.EndSection("Outer");
    const MarkupDocument document = writer.FinishDocument();

    MarkupDocument outer, inner;
    // Each lookup searches another document, so the cursor goes back to zero before it.
    int cursor = 0;
    ASSERT_TRUE(document.FindChild("Outer", outer, cursor));
    cursor = 0;
    ASSERT_TRUE(outer.FindChild("Inner", inner, cursor));
    cursor = 0;
    EXPECT_TRUE(inner.HasChild("Value", cursor));
}

TEST(SettingsArchiveTest, FileIsWrittenOnceAndTheRootClosedOnce)
{
    TempDir folder;
    const wxString path = (folder / "once.fws").string();
    {
        SettingsArchive archive(ArchiveMode::WriteDocument, path);
        int value = 1;
        archive.VisitInt("Value", value, 0, nullptr);
        EXPECT_TRUE(archive.CloseAndWrite());
        // Removing the file proves that the explicit call created it, and that the file read below
        // comes from the destructor.
        ASSERT_TRUE(std::filesystem::remove(path.utf8_string()));
    }
    // The destructor writes again, with the root still closed once.
    wxString text;
    ASSERT_TRUE(ReadFileText(path, text));
    const MarkupDocument document = MarkupDocument::FromText(text);
    EXPECT_TRUE(document.IsWellFormed());
    EXPECT_EQ(text.Freq('<') , 4); // <e>, <v>, </v>, </e>
}

} // namespace
