// The RTF codec: what RichTextToRtf writes, RtfToRichText reads back identically; RTF
// written by other programs (unknown groups and control words, code-page and Unicode
// escapes, tables in both forms) reads to the expected text and formats; broken input
// reads to what can be made of it.
#include <gtest/gtest.h>

#include "document/richtext/RichTextToRtf.h"
#include "document/richtext/RtfToRichText.h"

namespace {

// Sizes are in twips, twentieths of a point, so 360 is 18 points. RTF's \fs counts half points, so
// the same size is \fs36 there.
RichTextFormat Format(const wxString& face, int twips, bool bold = false, bool italic = false,
                      bool underline = false, std::optional<uint32_t> colour = std::nullopt)
{
    RichTextFormat format;
    format.face = face;
    format.sizeTwips = twips;
    format.bold = bold;
    format.italic = italic;
    format.underline = underline;
    // An explicit colour must also switch autoColour off; without one both fields keep their
    // defaults.
    if (colour) {
        format.autoColour = false;
        format.colour = *colour;
    }
    return format;
}

RichTextParagraph Paragraph(ParagraphAlign align, std::vector<RichTextRun> runs)
{
    return RichTextParagraph{align, std::move(runs)};
}

struct RoundTripCase {
    const char* name;
    RichText text;
};

// Neighbouring runs differ in format in these cases. The reader joins adjacent text of equal
// format into one run, so two equal neighbours would come back as one and break the comparison.
std::vector<RoundTripCase> RoundTripCases()
{
    return {
        {"empty", RichText{}},
        {"one plain run", RichText{{Paragraph(ParagraphAlign::Left, {{wxT("Hello"), {}}})}}},
        {"bold word in a centred line",
         RichText{{Paragraph(ParagraphAlign::Centre, {{wxT("Click "), Format("Sans", 360)},
                                                      {wxT("here"), Format("Sans", 360, true)},
                                                      {wxT(" now"), Format("Sans", 360)}})}}},
        {"colours, faces and sizes",
         RichText{{Paragraph(ParagraphAlign::Right,
                             {{wxT("red"), Format("Serif", 240, false, false, false, 0xFF0000)},
                              {wxT("blue italic"), Format("Sans", 480, false, true, false, 0x0000FF)},
                              {wxT("underlined"), Format("Monospace", 200, false, false, true)},
                              {wxT("red again"), Format("Serif", 240, true, true, true, 0xFF0000)}})}}},
        {"paragraphs, an empty one among them",
         RichText{{Paragraph(ParagraphAlign::Left, {{wxT("first"), {}}}), Paragraph(ParagraphAlign::Centre, {}),
                   Paragraph(ParagraphAlign::Right, {{wxT("third"), Format("", 300)}})}}},
        {"characters RTF escapes",
         RichText{{Paragraph(ParagraphAlign::Left, {{wxT("a\\b {c} d\te\nf"), {}}})}}},
        {"text beyond ASCII",
         RichText{{Paragraph(ParagraphAlign::Left,
                             {{wxString::FromUTF8("Grüße, €5 — 日本語 😀"), Format("Sans", 360, true)}})}}},
        {"a face with characters of the tables", RichText{{Paragraph(ParagraphAlign::Left,
                                                                      {{wxT("x"), Format("Font {Odd}", 360)}})}}},
    };
}

} // namespace

TEST(RtfCodecTest, WhatIsWrittenReadsBackIdentically)
{
    for (const RoundTripCase& test : RoundTripCases()) {
        SCOPED_TRACE(test.name);
        const std::string rtf = RichTextToRtf(test.text);
        EXPECT_TRUE(rtf.starts_with("{\\rtf1"));
        EXPECT_EQ(rtf.find_first_of("\x80\xFF"), std::string::npos) << "RTF is written as seven-bit text";
        const RichText read = RtfToRichText(rtf);
        EXPECT_EQ(read, test.text) << rtf;
        // Writing the result again must give the same bytes, so the output stays stable over
        // repeated saves.
        EXPECT_EQ(RichTextToRtf(read), rtf);
    }
}

TEST(RtfCodecTest, HandWrittenRtfReadsToTheExpectedTextAndFormats)
{
    // As a word processor writes it: a default font, tables in both forms, style sheet,
    // info and picture groups, ignorable destinations, unknown words and a field.
    const char* rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033"
        "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial{\\*\\panose 020b0604020202020204};}"
        "\\f1\\froman Times New Roman;}\n"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}\n"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Someone}{\\title T}}"
        "{\\*\\generator Writer 1.0;}{\\*\\unknowngroup with {nested} text}\n"
        "\\viewkind4\\uc1\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs44 Caf\\'e9 "
        "\\b bold\\b0  and \\cf1 red\\cf0  \\u8364? \\i\\f1 it\\i0\\par\n"
        "\\pard\\qr\\ul under\\ulnone{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}"
        "{\\pict\\pngblip 89504e47}\\tab end\\par\n"
        "}";
    const RichText text = RtfToRichText(rtf);
    // The closing \par ends the second paragraph without opening an empty third one.
    ASSERT_EQ(text.paragraphs.size(), 2u);
    EXPECT_EQ(text.PlainText(), wxString::FromUTF8("Café bold and red € it\nunderlink\tend"));

    const RichTextParagraph& first = text.paragraphs[0];
    EXPECT_EQ(first.align, ParagraphAlign::Centre);
    // The runs are "Café ", "bold", " and ", "red", " € " and "it"; a new one starts wherever the
    // format changes.
    ASSERT_EQ(first.runs.size(), 6u);
    EXPECT_EQ(first.runs[0].text, wxString::FromUTF8("Café "));
    // \fs44 is 22 points, hence 440 twips. The face is plain "Arial" because the \panose group
    // nested in the font entry is ignored.
    EXPECT_EQ(first.runs[0].format, Format("Arial", 440));
    EXPECT_EQ(first.runs[1].text, wxT("bold"));
    EXPECT_TRUE(first.runs[1].format.bold);
    EXPECT_EQ(first.runs[3].text, wxT("red"));
    // The colour table opens with an empty entry, index 0, so \cf1 is the red one after it.
    EXPECT_EQ(first.runs[3].format, Format("Arial", 440, false, false, false, 0xFF0000));
    EXPECT_EQ(first.runs[5].text, wxT("it"));
    EXPECT_EQ(first.runs[5].format, Format("Times New Roman", 440, false, true));

    const RichTextParagraph& second = text.paragraphs[1];
    EXPECT_EQ(second.align, ParagraphAlign::Right);
    // "link" comes from inside the field's group and "\tend" from after the picture, yet they form
    // one run because the format is the same and the picture adds no text.
    ASSERT_EQ(second.runs.size(), 2u);
    EXPECT_EQ(second.runs[0].text, wxT("under"));
    EXPECT_TRUE(second.runs[0].format.underline);
    EXPECT_EQ(second.runs[1].text, wxT("link\tend")) << "a field shows its result, not its instruction";
    EXPECT_FALSE(second.runs[1].format.underline);
}

TEST(RtfCodecTest, BrokenOrForeignInputReadsToWhatCanBeMadeOfIt)
{
    struct Case {
        const char* name;
        // A std::string and not a char pointer, because the binary case contains a zero byte that
        // would cut a C string short.
        std::string rtf;
        const char* plain; // UTF-8
    };
    const Case cases[] = {
        {"empty string", "", ""},
        {"plain text is taken as it is", "two\nlines", "two\nlines"},
        {"unclosed groups", "{\\rtf1 {\\b open", "open"},
        {"stray closing braces end the document", "{\\rtf1 a}} b", "a"},
        {"text after the document is not read", "{\\rtf1 a} trailing", "a"},
        {"a backslash at the very end", "{\\rtf1 a\\", "a"},
        {"a cut hex escape", "{\\rtf1 a\\'e", "a"},
        {"a bad hex escape", "{\\rtf1 a\\'zz b}", "a b"},
        {"huge numbers", "{\\rtf1\\fs99999999999999999 \\cf4294967295 x\\u99999999999?y}", "xy"},
        {"a lone surrogate", "{\\rtf1 a\\u-10179?b}", "ab"},
        {"a surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", "😀"},
        {"unicode with a longer stand-in", "{\\rtf1\\uc2 \\u233 XYz}", "éz"},
        {"binary data is skipped", std::string("{\\rtf1 a\\bin4 \x00{}\\b}", 20), "ab"},
        {"a binary length past the end", "{\\rtf1 a\\bin99 xyz}", "a"},
        {"control characters are dropped", "{\\rtf1 a\\'01\\'07b}", "ab"},
        {"a colour index past the table", "{\\rtf1{\\colortbl;}\\cf9 x}", "x"},
        {"a font number not in the table", "{\\rtf1{\\fonttbl{\\f0 A;}}\\f7 x}", "x"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(RtfToPlainText(test.rtf), wxString::FromUTF8(test.plain));
    }
}

TEST(RtfCodecTest, GroupsNestedPastTheLimitArePassedOver)
{
    std::string rtf = "{\\rtf1 a";
    // The escaped brace must not count as a closing one even while the text is being passed over.
    // If it did, the closing braces would end the document early and "b" would be lost.
    rtf += std::string(100'000, '{') + "hidden\\}" + std::string(100'000, '}');
    rtf += "b}";
    EXPECT_EQ(RtfToPlainText(rtf), wxT("ab"));
}

TEST(RtfCodecTest, PlainTextAndParagraphsFromPlainText)
{
    const RichText text = RichText::FromPlainText(wxT("one\r\ntwo\n"), Format("Sans", 360), ParagraphAlign::Centre);
    // "\r\n" counts as one break, and the final "\n" opens a third, empty paragraph, which
    // PlainText turns back into the trailing line break.
    ASSERT_EQ(text.paragraphs.size(), 3u);
    EXPECT_EQ(text.PlainText(), wxT("one\ntwo\n"));
    EXPECT_EQ(text.paragraphs[0].align, ParagraphAlign::Centre);
    // An empty paragraph has no run to carry the given format, so the round trip below has nothing
    // to lose there.
    EXPECT_TRUE(text.paragraphs[2].runs.empty());
    EXPECT_EQ(RtfToRichText(RichTextToRtf(text)), text);
}
