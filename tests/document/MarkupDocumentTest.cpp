#include "document/MarkupDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "document/MarkupFiles.h"
#include "document/MarkupSyntax.h"
#include "tests/support/TempDir.h"

namespace {

MarkupDocument WrittenInElement(const std::function<void(MarkupDocument&)>& write)
{
    MarkupDocument document;
    document.BeginElement("Root");
    write(document);
    document.EndElement("Root");
    return document;
}

// Every read goes through a fresh copy of the text, so what is checked is what a
// file would hold.
MarkupDocument Reparsed(const MarkupDocument& document)
{
    return MarkupDocument::FromText(document.Text());
}

TEST(MarkupDocumentTest, IntegerValuesReadBackBitForBit)
{
    struct Case {
        MarkupValueType type;
        int64_t value;
    };
    const Case cases[] = {
        {MarkupValueType::Int64, -1},
        {MarkupValueType::Int64, int64_t{1} << 62},
        {MarkupValueType::Int64, std::numeric_limits<int64_t>::min()},
        {MarkupValueType::Int32, std::numeric_limits<int32_t>::min()},
        {MarkupValueType::Int32, -1},
        {MarkupValueType::UInt32, 0xFFFFFFFFu},
        {MarkupValueType::Word, 0xC0C0C0},
        {MarkupValueType::Word, 0x31637661}, // a four-character code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const MarkupDocument document =
            Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteValue("V", c.type, c.value); }));
        int cursor = 0;
        if (c.type == MarkupValueType::Int64) {
            int64_t read = 0;
            ASSERT_TRUE(document.ReadValue64("V", read, cursor));
            EXPECT_EQ(read, c.value);
        } else {
            uint32_t read = 0;
            ASSERT_TRUE(document.ReadValue("V", read, cursor, c.type));
            EXPECT_EQ(read, static_cast<uint32_t>(c.value));
        }
    }
}

TEST(MarkupDocumentTest, RealsReadBackAsTheSameFloat)
{
    for (float value : {0.1f, -0.0f, 1e-38f, 3.4028235e38f, 16777217.0f, 1.0f / 3.0f,
                        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        const MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteReal("R", value); }));
        float read = 42;
        int cursor = 0;
        ASSERT_TRUE(document.ReadValueEx("R", read, cursor));
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value));
    }
}

TEST(MarkupDocumentTest, TextsReadBackCharacterForCharacter)
{
    const wxString cases[] = {
        wxString(),
        wxString("  "),
        wxString(" leading and trailing "),
        wxString("<e n=\"x\">&amp;</e> ' \" > &lt;"),
        wxString("line one\nline two\r\nline three\r"),
        wxString("\ttab\x01\x1f control"),
        wxString::FromUTF8("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xAC"),
        wxString("]]> ?> <!-- -->"),
    };
    for (const wxString& text : cases) {
        SCOPED_TRACE(text.utf8_string());
        const MarkupDocument document =
            Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteText(text, text); }));
        wxString read = "untouched";
        int cursor = 0;
        ASSERT_TRUE(document.ReadText(text, read, cursor));
        EXPECT_EQ(read, text);
    }
}

// The bytes files hold: references for the markup characters and control characters,
// the quote only inside the name attribute, everything else (UTF-8 too) as it is.
TEST(MarkupDocumentTest, WrittenTextsEscapeOnlyWhatMarkupNeeds)
{
    MarkupDocument document;
    document.BeginElement("a\"b");
    document.WriteText(wxString::FromUTF8("n&<>\"\x01"), wxString::FromUTF8("\"&<>\t' caf\xC3\xA9\x7F"));
    document.WriteUtf8Text("t", "plain");
    document.EndElement("a\"b");
    EXPECT_EQ(document.Utf8Text(), "<e n=\"a&quot;b\">\n"
                                   "  <v n=\"n&amp;&lt;&gt;&quot;&#1;\" t=\"1\">\"&amp;&lt;&gt;&#9;' caf\xC3\xA9\x7F</v>\n"
                                   "  <v n=\"t\" t=\"1\">plain</v>\n"
                                   "</e>\n");
}

TEST(MarkupDocumentTest, BlocksReadBackByteForByte)
{
    std::vector<uint8_t> bytes(257);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, bytes.size()}) {
        const std::span<const uint8_t> data(bytes.data(), size);
        const MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteBlock("B", data); }));
        std::vector<uint8_t> read = {9, 9};
        int cursor = 0;
        ASSERT_TRUE(document.ReadBlock("B", read, cursor));
        EXPECT_EQ(read, std::vector<uint8_t>(data.begin(), data.end()));
    }
}

TEST(MarkupDocumentTest, RepeatedNamesAreReadInOrderWithOneCursor)
{
    const MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        for (int value : {10, 20, 30})
            d.WriteValue("N", MarkupValueType::Int32, value);
    }));
    int cursor = 0;
    for (int expected : {10, 20, 30}) {
        int value = 0;
        ASSERT_TRUE(document.ReadTypedInt("N", value, cursor, MarkupValueType::Int32));
        EXPECT_EQ(value, expected);
    }
    int value = -5;
    EXPECT_FALSE(document.ReadTypedInt("N", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, -5);
}

// Hundreds of names, some the prefix of another, long or not ASCII, each found by its
// own value in any order; names never written (or differing by a letter) are not found.
TEST(MarkupDocumentTest, ManyDistinctNamesAreEachFoundAndNoOtherIs)
{
    // More names than a 16-bit number holds: each item keeps its name's number.
    constexpr int kNames = 70000;
    const wxString longName = wxString('L', 100);
    const auto nameOf = [&](int i) {
        return i == 0 ? longName : i == 1 ? wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f" "e") : wxString::Format("V%d", i);
    };
    const MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) {
        for (int i = 0; i < kNames; ++i)
            d.WriteValue(nameOf(i), MarkupValueType::Int32, i * 7);
    }));
    // In written order, then backwards: the name read after another the last time is
    // tried first, and must not answer for a different one.
    for (const bool forward : {true, false}) {
        for (int step = 0; step < kNames; ++step) {
            const int i = forward ? step : kNames - 1 - step;
            int cursor = 0, value = -1;
            ASSERT_TRUE(document.ReadTypedInt(nameOf(i), value, cursor, MarkupValueType::Int32)) << i;
            EXPECT_EQ(value, i * 7);
        }
    }
    for (const wxString& missing : {wxString("V70000"), wxString("v2"), wxString("V"), wxString(), wxString("V02"),
                                   longName + "L", wxString::FromUTF8("Gr\xc3\xb6\xc3\x9f")}) {
        int cursor = 0, value = -1;
        EXPECT_FALSE(document.ReadTypedInt(missing, value, cursor, MarkupValueType::Int32)) << missing;
    }
}

// A look-up tries the next few items before the list by name: items just before, at
// and after where that stops, consumed or not, are found the same either way.
TEST(MarkupDocumentTest, ItemsNearAndFarFromTheCursorAreFoundAlike)
{
    const std::vector<int> places = {0, 62, 63, 64, 65, 130, 131, 500};
    MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) {
        for (int at = 0; at <= places.back(); ++at) {
            const bool named = std::find(places.begin(), places.end(), at) != places.end();
            d.WriteValue(named ? "Name" : "Filler", MarkupValueType::Int32, at);
        }
    }));
    const auto readAll = [&document] {
        std::vector<int> found;
        int cursor = 0, value = 0;
        while (document.ReadTypedInt("Name", value, cursor, MarkupValueType::Int32))
            found.push_back(value);
        return found;
    };
    EXPECT_EQ(readAll(), places);
    // Consumed in turn from a fresh cursor: each consumes the first one left.
    for (size_t consumed = 1; consumed < places.size(); ++consumed) {
        int cursor = 0;
        ASSERT_TRUE(document.ConsumeValue("Name", cursor, 1));
        EXPECT_EQ(readAll(), std::vector<int>(places.begin() + static_cast<ptrdiff_t>(consumed), places.end()));
    }
    int cursor = 0, value = 0;
    EXPECT_FALSE(document.ReadTypedInt("Missing", value, cursor, MarkupValueType::Int32));
}

TEST(MarkupDocumentTest, ConsumedValueLetsAFreshCursorFindTheNextOne)
{
    MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        d.WriteText("Name", "first");
        d.WriteText("Other", "between");
        d.WriteText("Name", "second");
    }));
    int cursor = 0;
    ASSERT_TRUE(document.ConsumeValue("Name", cursor, 1));
    wxString text;
    cursor = 0;
    ASSERT_TRUE(document.ReadText("Name", text, cursor));
    EXPECT_EQ(text, "second");
    // The removal is part of the text from now on.
    const MarkupDocument copy = Reparsed(document);
    cursor = 0;
    ASSERT_TRUE(copy.ReadText("Name", text, cursor));
    EXPECT_EQ(text, "second");
    cursor = 0;
    ASSERT_TRUE(copy.ReadText("Other", text, cursor));
    EXPECT_EQ(text, "between");
}

TEST(MarkupDocumentTest, NestedValuesAreFoundFromTheOuterDocumentAndThroughFindChild)
{
    MarkupDocument document;
    document.BeginElement("Outer");
    document.WriteValue("Before", MarkupValueType::Int32, 1);
    document.BeginElement("Inner");
    document.WriteValue("Deep", MarkupValueType::Int32, 7);
    document.EndElement("Inner");
    document.WriteValue("After", MarkupValueType::Int32, 2);
    document.EndElement("Outer");
    document = Reparsed(document);

    int cursor = 0;
    int value = 0;
    ASSERT_TRUE(document.ReadTypedInt("Deep", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 7);
    // The cursor continues behind the item found, still inside the nesting.
    ASSERT_TRUE(document.ReadTypedInt("After", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(document.ReadTypedInt("Before", value, cursor, MarkupValueType::Int32));

    MarkupDocument inner;
    cursor = 0;
    ASSERT_TRUE(document.FindChild("Inner", inner, cursor));
    int innerCursor = 0;
    ASSERT_TRUE(inner.ReadTypedInt("Deep", value, innerCursor, MarkupValueType::Int32));
    innerCursor = 0;
    EXPECT_FALSE(inner.HasChild("After", innerCursor));
}

TEST(MarkupDocumentTest, RepeatedElementsAreVisitedInALoop)
{
    MarkupDocument document;
    document.BeginElement("List");
    for (int i = 0; i < 3; ++i) {
        document.BeginElement("Entry");
        document.WriteValue("Index", MarkupValueType::Int32, i);
        document.EndElement("Entry");
    }
    document.EndElement("List");

    std::vector<int> seen;
    MarkupDocument entry;
    for (int cursor = 0; document.FindChild("Entry", entry, cursor);) {
        int index = -1;
        int entryCursor = 0;
        ASSERT_TRUE(entry.ReadTypedInt("Index", index, entryCursor, MarkupValueType::Int32));
        seen.push_back(index);
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(MarkupDocumentTest, SubDocumentStoredAsTextIsFoundAgainWithFindChild)
{
    const MarkupDocument inner = WrittenInElement([](MarkupDocument& d) {
        d.WriteText("Title", "a <title> & \"more\"\nsecond line");
        d.WriteValue("Time", MarkupValueType::Int64, int64_t{1} << 40);
        d.WriteBlock("Bytes", std::vector<uint8_t>{1, 2, 3});
    });
    MarkupDocument outer;
    outer.BeginElement("Record");
    outer.WriteText("Settings", inner.Text());
    outer.EndElement("Record");
    outer = Reparsed(outer);

    MarkupDocument found;
    int cursor = 0;
    ASSERT_TRUE(outer.FindChild("Settings", found, cursor));
    EXPECT_EQ(found.Text(), inner.Text());
    wxString title;
    int64_t time = 0;
    std::vector<uint8_t> bytes;
    cursor = 0;
    EXPECT_TRUE(found.ReadText("Title", title, cursor));
    EXPECT_TRUE(found.ReadValue64("Time", time, cursor));
    EXPECT_TRUE(found.ReadBlock("Bytes", bytes, cursor));
    EXPECT_EQ(title, "a <title> & \"more\"\nsecond line");
    EXPECT_EQ(time, int64_t{1} << 40);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(MarkupDocumentTest, DocumentsWithNothingToFindLeaveEveryOutputAlone)
{
    const std::string cases[] = {
        "",
        "just some text",
        "<e n=\"Root\"><v n=\"A\" t=\"2\">5</v>",          // truncated
        "<e n=\"Root\"><v n=\"A\" t=\"2\">5</e></v>",      // crossed
        "<v n=\"A\" t=\"1\">&unknown;</v>",                // unknown entity
        "<v n=\"A\" t=\"1\">&#0;</v>",                     // no such character
        "<!DOCTYPE x [<!ENTITY a \"b\">]><v n=\"A\" t=\"1\">&a;</v>",
        std::string(200000, '<'),
        [] {
            std::string deep;
            for (int i = 0; i < 200000; ++i)
                deep += "<e n=\"A\">";
            return deep + "<v n=\"A\" t=\"2\">1</v>";
        }(),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const MarkupDocument document = MarkupDocument::ConstructFromText(text);
        int cursor = 0;
        int value = -3;
        wxString read = "kept";
        MarkupDocument child = MarkupDocument::FromText("<v n=\"C\" t=\"2\">1</v>");
        EXPECT_FALSE(document.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));
        EXPECT_FALSE(document.ReadText("A", read, cursor));
        EXPECT_FALSE(document.FindChild("A", child, cursor));
        EXPECT_EQ(value, -3);
        EXPECT_EQ(read, "kept");
        EXPECT_EQ(cursor, 0);
        EXPECT_EQ(child.Text(), "<v n=\"C\" t=\"2\">1</v>");
    }
}

TEST(MarkupDocumentTest, NestingUpToTheLimitIsReadAndDeeperIsRefused)
{
    auto nested = [](int depth) {
        MarkupDocument document;
        for (int i = 0; i < depth; ++i)
            document.BeginElement("Level");
        document.WriteValue("Bottom", MarkupValueType::Int32, depth);
        for (int i = 0; i < depth; ++i)
            document.EndElement("Level");
        return Reparsed(document);
    };
    int cursor = 0;
    int value = 0;
    // A value is one level itself.
    EXPECT_TRUE(nested(markup::kMaxDepth - 1).ReadTypedInt("Bottom", value, cursor, MarkupValueType::Int32));
    cursor = 0;
    const MarkupDocument tooDeep = nested(markup::kMaxDepth);
    EXPECT_FALSE(tooDeep.IsWellFormed());
    EXPECT_FALSE(tooDeep.ReadTypedInt("Bottom", value, cursor, MarkupValueType::Int32));
}

TEST(MarkupDocumentTest, ValuesOfAnotherKindAreNotReadAsThisKind)
{
    const MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        d.WriteText("Text", "12");
        d.WriteValue("Wide", MarkupValueType::Int64, int64_t{1} << 40);
        d.WriteBlock("Block", std::vector<uint8_t>{1});
    }));
    int cursor = 0;
    int32_t value = 0;
    wxString text;
    EXPECT_FALSE(document.ReadValue("Text", value, cursor, MarkupValueType::Int32));
    EXPECT_FALSE(document.ReadValue("Wide", value, cursor, MarkupValueType::Int32));
    EXPECT_FALSE(document.ReadText("Block", text, cursor));
    EXPECT_EQ(cursor, 0);
}

TEST(MarkupDocumentTest, ReadBlockIntoRefusesABlockOfAnotherSize)
{
    const MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        d.WriteBlock("Font", std::vector<uint8_t>(200, 0xAB)); // more than the record holds
        d.WriteBlock("Font", std::vector<uint8_t>(92, 0x11));
    }));
    std::array<uint8_t, 92> font{};
    int cursor = 0;
    EXPECT_FALSE(document.ReadBlockInto("Font", font, cursor));
    EXPECT_EQ(font[0], 0);
    ASSERT_TRUE(document.HasChild("Font", cursor)); // past the first block
    EXPECT_TRUE(document.ReadBlockInto("Font", font, cursor));
    EXPECT_EQ(font[91], 0x11);
}

TEST(MarkupDocumentTest, ReplacedAndAppendedTextReadsFromTheStart)
{
    MarkupDocument document = WrittenInElement([](MarkupDocument& d) { d.WriteValue("A", MarkupValueType::Int32, 1); });
    int cursor = 0;
    int value = 0;
    ASSERT_TRUE(document.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));

    MarkupDocument other = WrittenInElement([](MarkupDocument& d) { d.WriteValue("B", MarkupValueType::Int32, 2); });
    document.AppendText(other.Text());
    cursor = 0;
    ASSERT_TRUE(document.ReadTypedInt("B", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 2);

    document.SetText(MarkupDocument::FormatHeaderLine("fwversion", "3.5") + other.Text());
    wxString version;
    cursor = 0;
    ASSERT_TRUE(document.ReadHeaderValue("fwversion", version, cursor));
    EXPECT_EQ(version, "3.5");
    cursor = 0;
    EXPECT_FALSE(document.HasChild("A", cursor));
    EXPECT_TRUE(document.HasChild("B", cursor));
}

TEST(MarkupDocumentTest, CopiesCarryTheOpenElementsAlong)
{
    MarkupDocument document;
    document.BeginElement("Root");
    document.SetAuxiliaryText(0, "label");
    MarkupDocument copy = document;
    copy.WriteValue("A", MarkupValueType::Int32, 3);
    copy.EndElement("Root");
    EXPECT_EQ(copy.AuxiliaryText(0), "label");
    EXPECT_TRUE(copy.IsWellFormed());
    int cursor = 0;
    int value = 0;
    EXPECT_TRUE(copy.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));
    cursor = 0;
    EXPECT_FALSE(document.HasChild("A", cursor));
}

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
