/*
 * Pins down how MarkupDocument writes, escapes, parses and searches its text. The round-trip tests
 * write values through WrittenInElement, pass the result through Reparsed and compare what the
 * read calls return. Reads take a name and a cursor: a find moves the cursor behind the item, so
 * repeated names come out in order, and a failed read leaves cursor and output as they were.
 * Further tests cover nesting, consumed values, documents stored as text inside others, malformed
 * input and the depth limit.
 */
#include "document/markup/MarkupDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <limits>

#include "document/markup/MarkupFiles.h"
#include "document/markup/MarkupSyntax.h"
#include "tests/document/MarkupTestDocuments.h"


namespace {

TEST(MarkupDocumentTest, IntegerValuesReadBackBitForBit)
{
    // The value is held in 64 bits for every type; the 32-bit types are compared by their low 32
    // bits.
    struct Case {
        MarkupValueType type;
        int64_t value;
    };
    // The values sit at the edges of their types. For 1 << 62 the low 32 bits are all zero, so a
    // reader that lost the upper half would return 0.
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
            // Signed values are compared as bit patterns: -1 must come back as 0xFFFFFFFF and the
            // smallest Int32 as 0x80000000.
            EXPECT_EQ(read, static_cast<uint32_t>(c.value));
        }
    }
}

TEST(MarkupDocumentTest, RealsReadBackAsTheSameFloat)
{
    // These are values that a short decimal form easily loses: negative zero, numbers below the
    // smallest normal float (1e-38 is one), the largest float and infinity. 16777217 is already
    // rounded to 16777216 when it becomes a float.
    for (float value : {0.1f, -0.0f, 1e-38f, 3.4028235e38f, 16777217.0f, 1.0f / 3.0f,
                        std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(value);
        const MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteReal("R", value); }));
        float read = 42;
        int cursor = 0;
        ASSERT_TRUE(document.ReadValueEx("R", read, cursor));
        // Bits are compared because == treats -0.0 and 0.0 as equal and would miss a lost sign.
        EXPECT_EQ(std::bit_cast<uint32_t>(read), std::bit_cast<uint32_t>(value));
    }
}

TEST(MarkupDocumentTest, TextsReadBackCharacterForCharacter)
{
    // Line ends and tabs are here because XML readers normally turn a literal \r\n into \n, and a
    // tab or line end in an attribute into a space. They come back unchanged only if the writer
    // protects them.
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
        // Each text serves as name and as value, so it passes through the escaping of an attribute
        // and that of element content.
        const MarkupDocument document =
            Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteText(text, text); }));
        // The preset is none of the cases, so for the empty text the read must really clear the
        // string.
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
    // The quote becomes &quot; in the name but stays as it is in the value, the tab turns into
    // &#9;, and 0x7F is written raw.
    document.WriteText(wxString::FromUTF8("n&<>\"\x01"), wxString::FromUTF8("\"&<>\t' caf\xC3\xA9\x7F"));
    // WriteUtf8Text produces the same type number, t="1", as WriteText, so the two can't be told
    // apart in the file.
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
    // As 7 is odd, the products modulo 256 run through all byte values in the first 256 places;
    // the last one, 256 * 7, wraps to 0 again.
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, bytes.size()}) {
        const std::span<const uint8_t> data(bytes.data(), size);
        const MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) { d.WriteBlock("B", data); }));
        // The old content must be replaced, not added to: for size 0 the vector has to end up
        // empty.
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
    // The cursor is kept across the reads; resetting it to 0 would find the 10 again each time.
    int cursor = 0;
    for (int expected : {10, 20, 30}) {
        int value = 0;
        ASSERT_TRUE(document.ReadTypedInt("N", value, cursor, MarkupValueType::Int32));
        EXPECT_EQ(value, expected);
    }
    // Once the three items are used up, the read reports false and the caller's value stays.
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
    // Indexes 0 and 1 get the long and the non-ASCII name, so "V0" and "V1" are never written. The
    // literal is split before the "e" because \x9fe would be read as a single, longer escape.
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
            // Backwards, step 0 gives index 69999 and the last step gives 0.
            const int i = forward ? step : kNames - 1 - step;
            // A fresh cursor for each name makes the search start at the first item, however far
            // back the name lies.
            int cursor = 0, value = -1;
            ASSERT_TRUE(document.ReadTypedInt(nameOf(i), value, cursor, MarkupValueType::Int32)) << i;
            EXPECT_EQ(value, i * 7);
        }
    }
    // Near misses: one past the last number, another case, a bare prefix, the empty name, an added
    // zero, one letter too many and one too few.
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
    // Positions of the items called "Name" among 501 items; those between are fillers. The run
    // from 62 to 65 has neighbours on both sides of 64.
    const std::vector<int> places = {0, 62, 63, 64, 65, 130, 131, 500};
    MarkupDocument document = Reparsed(WrittenInElement([&](MarkupDocument& d) {
        for (int at = 0; at <= places.back(); ++at) {
            const bool named = std::find(places.begin(), places.end(), at) != places.end();
            // Each item's value is its own position, so the values read can be compared with the
            // list of places directly.
            d.WriteValue(named ? "Name" : "Filler", MarkupValueType::Int32, at);
        }
    }));
    // The document is captured by reference, so later calls see what has been consumed in the
    // meantime.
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
        // After n rounds the first n places are gone: with n = 3 the rest is 64, 65, 130, 131,
        // 500. The loop stops while 500 is still left.
        EXPECT_EQ(readAll(), std::vector<int>(places.begin() + static_cast<ptrdiff_t>(consumed), places.end()));
    }
    int cursor = 0, value = 0;
    EXPECT_FALSE(document.ReadTypedInt("Missing", value, cursor, MarkupValueType::Int32));
}

TEST(MarkupDocumentTest, ConsumedValueLetsAFreshCursorFindTheNextOne)
{
    // Not const, because ConsumeValue changes the document itself and not just the cursor.
    MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        d.WriteText("Name", "first");
        d.WriteText("Other", "between");
        d.WriteText("Name", "second");
    }));
    int cursor = 0;
    ASSERT_TRUE(document.ConsumeValue("Name", cursor, 1));
    wxString text;
    // Back to the start, so that "second" is found because "first" is gone, not because the cursor
    // already stands behind it.
    cursor = 0;
    ASSERT_TRUE(document.ReadText("Name", text, cursor));
    EXPECT_EQ(text, "second");
    // The removal is part of the text from now on.
    const MarkupDocument copy = Reparsed(document);
    cursor = 0;
    ASSERT_TRUE(copy.ReadText("Name", text, cursor));
    EXPECT_EQ(text, "second");
    // The value between the two is untouched by the removal.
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
    // No step into Inner is needed: a search runs through nested elements as well.
    ASSERT_TRUE(document.ReadTypedInt("Deep", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 7);
    // The cursor continues behind the item found, still inside the nesting.
    ASSERT_TRUE(document.ReadTypedInt("After", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 2);
    // Searches only go forward, and "Before" lies ahead of the cursor's position in the text.
    EXPECT_FALSE(document.ReadTypedInt("Before", value, cursor, MarkupValueType::Int32));

    MarkupDocument inner;
    // Inner starts before the place reached above, so the search for it has to begin again.
    cursor = 0;
    ASSERT_TRUE(document.FindChild("Inner", inner, cursor));
    // Positions belong to one document, so the child needs a cursor of its own. The child also
    // ends with its element, which is why "After" can't be found in it.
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
    // The loop has no step expression: FindChild advances the cursor itself and returns false
    // after the last entry.
    for (int cursor = 0; document.FindChild("Entry", entry, cursor);) {
        int index = -1;
        // Reset in every round, since entry then holds a different element's text.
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
    // The whole inner markup becomes one text value and is escaped a second time: "<title>" is
    // &lt;title&gt; in the inner text and &amp;lt;title&amp;gt; in the outer one.
    outer.WriteText("Settings", inner.Text());
    outer.EndElement("Record");
    outer = Reparsed(outer);

    MarkupDocument found;
    int cursor = 0;
    // FindChild accepts a text value as well as an element, and undoes just the outer escaping, so
    // the result is markup again.
    ASSERT_TRUE(outer.FindChild("Settings", found, cursor));
    EXPECT_EQ(found.Text(), inner.Text());
    wxString title;
    int64_t time = 0;
    std::vector<uint8_t> bytes;
    // One cursor passes through all three reads, which works because they follow the order of
    // writing.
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
            // These elements are never closed, so the text is broken as well as far too deep; at
            // 200000 levels a parser that recursed without a limit could run out of stack.
            std::string deep;
            for (int i = 0; i < 200000; ++i)
                deep += "<e n=\"A\">";
            return deep + "<v n=\"A\" t=\"2\">1</v>";
        }(),
    };
    for (const std::string& text : cases) {
        // Two of the cases are very long, so the trace shows at most their first 60 characters.
        SCOPED_TRACE(text.substr(0, 60));
        const MarkupDocument document = MarkupDocument::ConstructFromText(text);
        int cursor = 0;
        int value = -3;
        wxString read = "kept";
        // A child with content of its own shows that a failed FindChild doesn't clear or replace
        // it.
        MarkupDocument child = MarkupDocument::FromText("<v n=\"C\" t=\"2\">1</v>");
        EXPECT_FALSE(document.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));
        EXPECT_FALSE(document.ReadText("A", read, cursor));
        EXPECT_FALSE(document.FindChild("A", child, cursor));
        EXPECT_EQ(value, -3);
        EXPECT_EQ(read, "kept");
        // The three failed reads share this cursor, and none of them may move it.
        EXPECT_EQ(cursor, 0);
        EXPECT_EQ(child.Text(), "<v n=\"C\" t=\"2\">1</v>");
    }
}

TEST(MarkupDocumentTest, NestingUpToTheLimitIsReadAndDeeperIsRefused)
{
    // Builds the given number of nested elements with a single value at the bottom, which carries
    // the depth as its number.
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
    // Here the value would sit at level kMaxDepth + 1. The document as a whole is then refused,
    // not just the part that is too deep.
    const MarkupDocument tooDeep = nested(markup::kMaxDepth);
    EXPECT_FALSE(tooDeep.IsWellFormed());
    EXPECT_FALSE(tooDeep.ReadTypedInt("Bottom", value, cursor, MarkupValueType::Int32));
}

TEST(MarkupDocumentTest, ValuesOfAnotherKindAreNotReadAsThisKind)
{
    const MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        // "12" would pass as a number, so the refusal must come from the stored type and not from
        // the content.
        d.WriteText("Text", "12");
        // The low 32 bits of 1 << 40 are zero; a reader that cut the value down would report 0 as
        // if it had been stored.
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
    // Two blocks share a name, and only the second has the 92 bytes that the array below takes.
    const MarkupDocument document = Reparsed(WrittenInElement([](MarkupDocument& d) {
        d.WriteBlock("Font", std::vector<uint8_t>(200, 0xAB)); // more than the record holds
        d.WriteBlock("Font", std::vector<uint8_t>(92, 0x11));
    }));
    std::array<uint8_t, 92> font{};
    int cursor = 0;
    // The first match decides: the read fails on the block of 200 bytes instead of going on to the
    // one that fits, and copies nothing.
    EXPECT_FALSE(document.ReadBlockInto("Font", font, cursor));
    EXPECT_EQ(font[0], 0);
    // This works because the failed read left the cursor at 0; had it moved, this call would step
    // past the second block too.
    ASSERT_TRUE(document.HasChild("Font", cursor)); // past the first block
    EXPECT_TRUE(document.ReadBlockInto("Font", font, cursor));
    // Checking the last element shows that the block was copied to its end.
    EXPECT_EQ(font[91], 0x11);
}

TEST(MarkupDocumentTest, ReplacedAndAppendedTextReadsFromTheStart)
{
    MarkupDocument document = WrittenInElement([](MarkupDocument& d) { d.WriteValue("A", MarkupValueType::Int32, 1); });
    int cursor = 0;
    int value = 0;
    // Reading before the text changes lets the later reads show that they work on the new text,
    // not on what was found here.
    ASSERT_TRUE(document.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));

    MarkupDocument other = WrittenInElement([](MarkupDocument& d) { d.WriteValue("B", MarkupValueType::Int32, 2); });
    // The text now holds two outer elements one after the other, and a search from the start
    // reaches into the second.
    document.AppendText(other.Text());
    cursor = 0;
    ASSERT_TRUE(document.ReadTypedInt("B", value, cursor, MarkupValueType::Int32));
    EXPECT_EQ(value, 2);

    // SetText drops everything held before, so "A" is gone afterwards; the header line stands in
    // front of the elements.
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
    // Copied while Root is still open, so the copy has to know which element is left to close.
    MarkupDocument copy = document;
    copy.WriteValue("A", MarkupValueType::Int32, 3);
    // Closes, in the copy, the element that was begun in the original.
    copy.EndElement("Root");
    EXPECT_EQ(copy.AuxiliaryText(0), "label");
    EXPECT_TRUE(copy.IsWellFormed());
    int cursor = 0;
    int value = 0;
    EXPECT_TRUE(copy.ReadTypedInt("A", value, cursor, MarkupValueType::Int32));
    cursor = 0;
    // What was written to the copy doesn't reach the original.
    EXPECT_FALSE(document.HasChild("A", cursor));
}

} // namespace
