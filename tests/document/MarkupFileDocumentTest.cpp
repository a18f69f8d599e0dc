// Documents that come from files or go out to them: read in place, their header alone,
// written in sections and handed on in pieces.
#include "document/markup/MarkupDocument.h"

#include <gtest/gtest.h>

#include <fstream>

#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupSyntax.h"
#include "tests/document/MarkupTestDocuments.h"
#include "tests/support/TempDir.h"

namespace {

// A file's document read in place: sections are views of one parse, and each reads,
// copies and changes like a document of its own.
TEST(MarkupDocumentTest, ChildrenOfAFileReadLikeCopiesAndChangeAlone)
{
    MarkupDocument written = MarkupDocument::FromText(MarkupDocument::FormatHeaderLine("version", "3.5"));
    written.BeginElement("Project");
    for (int i = 0; i < 3; ++i) {
        written.BeginElement("Section");
        written.WriteValue("Index", MarkupValueType::Int32, i);
        written.WriteText("Name", "a & b");
        written.EndElement("Section");
    }
    written.EndElement("Project");
    const MarkupDocument file = MarkupDocument::FromUtf8(written.Utf8Text());

    wxString version;
    int cursor = 0;
    ASSERT_TRUE(file.ReadHeaderValue("version", version, cursor));
    EXPECT_EQ(version, "3.5");

    MarkupDocument section;
    cursor = 0;
    ASSERT_TRUE(file.FindChild("Section", section, cursor));
    ASSERT_TRUE(file.FindChild("Section", section, cursor));
    // A view holds no header lines and only its own content.
    int at = 0;
    EXPECT_FALSE(section.ReadHeaderValue("version", version, at));
    int index = -1;
    at = 0;
    ASSERT_TRUE(section.ReadTypedInt("Index", index, at, MarkupValueType::Int32));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(section.HasChild("Section", at = 0));
    EXPECT_EQ(section.Text(), Reparsed(section).Text());

    // Changing a view or consuming from a copy leaves the file's document as it was.
    MarkupDocument changed = section;
    changed.WriteValue("Extra", MarkupValueType::Int32, 9);
    EXPECT_TRUE(changed.HasChild("Extra", at = 0));
    EXPECT_TRUE(changed.ConsumeValue("Index", at = 0));
    EXPECT_FALSE(changed.HasChild("Index", at = 0));
    EXPECT_TRUE(section.HasChild("Index", at = 0));
    EXPECT_FALSE(file.HasChild("Extra", at = 0));
    MarkupDocument copy = file;
    EXPECT_TRUE(copy.ConsumeValue("Section", at = 0, 3));
    EXPECT_TRUE(file.HasChild("Section", at = 0));
    EXPECT_TRUE(section.HasChild("Name", at = 0));

    // A child may be read into the document it comes from.
    MarkupDocument self = file;
    ASSERT_TRUE(self.FindChild("Section", self, at = 0));
    EXPECT_TRUE(self.ReadTypedInt("Index", index, at = 0, MarkupValueType::Int32));
    EXPECT_EQ(index, 0);

    // A view moved away leaves an empty document behind.
    MarkupDocument moved = std::move(section);
    EXPECT_TRUE(moved.HasChild("Index", at = 0));
    EXPECT_TRUE(section.Text().empty()); // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(section.HasChild("Index", at = 0));

    // The whole file written afresh reads as the text it came from.
    EXPECT_EQ(Reparsed(file).Text(), Reparsed(written).Text());
}

TEST(MarkupDocumentTest, HeaderIsReadWithoutTheRestOfTheFile)
{
    // The body is damaged; the header before it is still read, and the body is
    // refused when it is read.
    const std::string text = "<?xml version=\"1.0\"?>\n<!-- made here -->\n<?version 2?>\n<e n=\"P\"><v n=\"x\" t=\"2\">1</v>";
    const MarkupDocument file = MarkupDocument::FromUtf8(text);
    wxString value;
    int cursor = 0;
    ASSERT_TRUE(file.ReadHeaderValue("version", value, cursor));
    EXPECT_EQ(value, "2");
    EXPECT_FALSE(file.ReadHeaderValue("version", value, cursor));
    EXPECT_FALSE(file.HasChild("x", cursor = 0));
    EXPECT_FALSE(file.IsWellFormed());
    // A header line behind the elements is still found, by reading the whole text.
    const MarkupDocument late = MarkupDocument::FromText("<e n=\"P\"/>\n<?late yes?>\n");
    ASSERT_TRUE(late.ReadHeaderValue("late", value, cursor = 0));
    EXPECT_EQ(value, "yes");
}

TEST(MarkupFilesTest, EightBitTextBecomesTheSameUtf8AsThroughWideText)
{
    const std::string cases[] = {
        "", "plain", "\xEF\xBB\xBFwith mark", "caf\xC3\xA9", "caf\xE9", "\xC0\xAF overlong",
        "\xED\xA0\x80 surrogate", "cut \xE2\x82", std::string("nul\0inside", 10),
    };
    for (const std::string& bytes : cases) {
        EXPECT_EQ(Text8ToUtf8(bytes), DecodeText8(bytes).utf8_string()) << bytes;
    }
    // Beyond the last character the wide text came out empty; the bytes now keep
    // their Latin-1 characters like any other text that is not UTF-8.
    EXPECT_EQ(Text8ToUtf8("\xF4\x90\x80\x80 x"), "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80 x");
}

TEST(MarkupFilesTest, FilesRoundTripAndFailuresAreReported)
{
    TempDir folder;
    const wxString path = (folder / "settings.fws").string();
    const wxString text = wxString::FromUTF8("<e n=\"R\">\n  <v n=\"T\" t=\"1\">\xC3\xA9</v>\n</e>\n");
    ASSERT_TRUE(WriteFileText(path, text));
    wxString read;
    ASSERT_TRUE(ReadFileText(path, read));
    EXPECT_EQ(read, text);
    // A second write replaces the file whole.
    ASSERT_TRUE(WriteFileText(path, "short"));
    ASSERT_TRUE(ReadFileText(path, read));
    EXPECT_EQ(read, "short");

    read = "kept";
    EXPECT_FALSE(ReadFileText((folder / "missing").string(), read));
    EXPECT_FALSE(WriteFileText((folder / "no-folder" / "x").string(), "x"));
    EXPECT_EQ(read, "kept");

    // An oversized file is refused without being read.
    const auto big = folder / "big";
    std::ofstream(big).close();
    std::filesystem::resize_file(big, kMaxMarkupFileBytes + 1);
    EXPECT_FALSE(ReadFileText(big.string(), read));

    // Large files are read by a caller that asks for them, up to its own limit.
    std::string bytes;
    uint64_t size = 0;
    EXPECT_FALSE(ReadFileBytes(big.string(), kMaxMarkupFileBytes, bytes, &size));
    EXPECT_EQ(size, kMaxMarkupFileBytes + 1);
    ASSERT_TRUE(ReadFileBytes(big.string(), kMaxProjectFileBytes, bytes));
    EXPECT_EQ(bytes.size(), kMaxMarkupFileBytes + 1);

    // Writes killed earlier leave temporary files that the next write removes.
    const auto stale = folder.MakeFile(".settings.fws.999999999.abcdef.fwtmp");
    ASSERT_TRUE(WriteFileText(path, "again"));
    EXPECT_FALSE(std::filesystem::exists(stale));

    // Latin-1 bytes that are not UTF-8 still give their characters.
    std::ofstream(folder / "latin1", std::ios::binary) << "caf\xE9";
    ASSERT_TRUE(ReadFileText((folder / "latin1").string(), read));
    EXPECT_EQ(read, wxString::FromUTF8("caf\xC3\xA9"));
}

TEST(MarkupDocumentTest, SectionWrittenInPlaceIsTheSameTextAsOneAppended)
{
    const auto writeSection = [](MarkupDocument& section) {
        section.BeginElement("List");
        section.WriteText("Name", "a < b");
        section.WriteValue("Count", MarkupValueType::Int32, -3);
        section.EndElement("List");
    };
    MarkupDocument appended, inPlace;
    for (MarkupDocument* document : {&appended, &inPlace})
        document->BeginElement("Outer");
    MarkupDocument section;
    writeSection(section);
    appended.AppendDocument(section);
    inPlace.AppendSection(writeSection);
    for (MarkupDocument* document : {&appended, &inPlace}) {
        document->WriteValue("After", MarkupValueType::Int32, 1);
        document->EndElement("Outer");
    }
    EXPECT_EQ(inPlace.Utf8Text(), appended.Utf8Text());
}

TEST(MarkupDocumentTest, SpilledDocumentHandsOnTheSameBytesAsOneHeldWhole)
{
    // Some megabytes, so that pieces are handed on while the elements are open.
    const auto write = [](MarkupDocument& document) {
        document.AppendText("<?version 3?>\n");
        document.BeginElement("Outer");
        for (int i = 0; i < 60000; ++i) {
            document.BeginElement("Item");
            document.WriteText("Name", wxString::Format("item %d & more", i));
            document.WriteValue("Start", MarkupValueType::Int64, int64_t{i} * 10000000);
            document.EndElement("Item");
        }
        document.EndElement("Outer");
    };
    MarkupDocument whole;
    write(whole);

    std::string handedOn;
    int pieces = 0;
    MarkupDocument spilled;
    spilled.SpillTo([&](std::string_view bytes) {
        handedOn += bytes;
        ++pieces;
        return true;
    });
    write(spilled);
    EXPECT_TRUE(spilled.FinishSpill());
    EXPECT_GT(pieces, 2);
    EXPECT_EQ(handedOn, whole.Utf8Text());

    // A sink that fails is told once, at the end; nothing more is handed to it.
    int calls = 0;
    MarkupDocument refused;
    refused.SpillTo([&](std::string_view) {
        ++calls;
        return false;
    });
    write(refused);
    EXPECT_FALSE(refused.FinishSpill());
    EXPECT_EQ(calls, 1);
}

} // namespace
