/*
 * Runs one table of hand-written markup texts through two readers: a parse of the whole string,
 * and a read of the same bytes from a file through very small buffers. Both must give the same
 * verdict and the same text for "A", so a difference between the two tests points at how pieces
 * are joined rather than at the grammar. Every table row becomes one instance of each test, named
 * after its description.
 */
#include "document/markup/MarkupDocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "document/markup/MarkupFileReader.h"
#include "tests/support/TempDir.h"

namespace {

// Texts written by hand rather than by the document's writer, as an edited or older
// file may hold them: each reads the value "A" as the text given, or is refused whole.
struct HandWrittenCase {
    // Also the source of the test's name, so two rows must still differ once their punctuation and
    // spaces have become underscores.
    const char* what;
    std::string text;
    bool wellFormed;
    // UTF-8, and null in the refused rows, so it may be used only after wellFormed has been
    // checked. It is a bare pointer: what it points at has to outlive the tests, as literals and
    // LongValue do.
    const char* valueA; // the text read for "A", when well-formed
};

class MarkupParserTest : public testing::TestWithParam<HandWrittenCase> {};

TEST_P(MarkupParserTest, HandWrittenTextReadsAsXmlOrIsRefusedWhole)
{
    const HandWrittenCase& c = GetParam();
    const MarkupDocument document = MarkupDocument::ConstructFromText(c.text);
    EXPECT_EQ(document.IsWellFormed(), c.wellFormed);
    // A marker rather than an empty text: a refused document must leave the caller's string
    // untouched, and an empty result would be mistaken for the self-closed value, which reads as
    // "".
    wxString value = "unread";
    int cursor = 0;
    // Every well-formed row holds an "A" that can be found, so one flag serves for the verdict and
    // for the read. A refused text gives up none of its values, not even one that is complete
    // before the damage, as in the row with the unclosed comment.
    EXPECT_EQ(document.ReadText("A", value, cursor), c.wellFormed);
    EXPECT_EQ(value, wxString::FromUTF8(c.wellFormed ? c.valueA : "unread"));
}

// The same text as a file, read in pieces through buffers of a few bytes (every piece
// end falls somewhere else, and items longer than the buffer make it grow).
TEST_P(MarkupParserTest, FileReadInPiecesReadsAsTheText)
{
    const HandWrittenCase& c = GetParam();
    const TempDir folder;
    const std::filesystem::path path = folder.MakeFile("case.xml", c.text);
    // Even the largest size, 64, is far below the 300 characters of LongValue, so that row
    // outgrows its buffer in every round.
    for (const size_t bufferBytes : {2, 3, 5, 8, 13, 21, 64}) {
        const MarkupDocument document =
            MarkupDocument::FromFile(std::make_unique<MarkupFileReader>(wxString::FromUTF8(path.string()), bufferBytes));
        EXPECT_EQ(document.IsWellFormed(), c.wellFormed) << bufferBytes;
        wxString value = "unread";
        int cursor = 0;
        EXPECT_EQ(document.ReadText("A", value, cursor), c.wellFormed) << bufferBytes;
        EXPECT_EQ(value, wxString::FromUTF8(c.wellFormed ? c.valueA : "unread")) << bufferBytes;
    }
}

// Must stay above the table: objects in one source file are initialised in order, and a row below
// takes both this text and a pointer into it.
const std::string LongValue(300, 'x');

// The expected texts are the decoded bytes. In the second row &#65; is "A", so the value is found
// under that name, and &#x20AC; becomes the three bytes E2 82 AC. In the third, "\r\n", a lone
// "\r" and a lone "\n" each count as one line end. The row with the zero byte is joined as a
// std::string, because a plain literal would be cut at the zero and lose the part after it.
const HandWrittenCase HandWrittenCases[] = {
    {"single quotes and spaces", "<e n='R' ><v  t = '1' n = 'A' >x</v ></e >", true, "x"},
    {"references in names and values", "<v n=\"&#65;\" t=\"1\">&lt;&amp;&gt;&quot;&apos;&#x20AC;&#233;</v>", true,
     "<&>\"'\xE2\x82\xAC\xC3\xA9"},
    {"line ends made one", "<v n=\"A\" t=\"1\">a\r\nb\rc\nd</v>", true, "a\nb\nc\nd"},
    {"white space alone is the value", "<v n=\"A\" t=\"1\"> \t </v>", true, " \t "},
    {"the first run of text is the value", "<v n=\"A\" t=\"1\">\n  <!-- note -->first<![CDATA[x]]>second</v>", true,
     "first"},
    {"declaration, comments and instructions passed over",
     "\xEF\xBB\xBF<?xml version=\"1.0\"?><!-- c --><?tool x?><e n=\"R\"><?pi?><v n=\"A\" t=\"1\">y</v></e>", true, "y"},
    {"content of other elements is not read", "<x><v n=\"A\" t=\"1\">hidden</v></x><v n=\"A\" t=\"1\">seen</v>", true,
     "seen"},
    {"inside a value nothing is an item", "<v n=\"B\" t=\"1\"><v n=\"A\" t=\"1\">no</v></v><v n=\"A\" t=\"1\">yes</v>", true,
     "yes"},
    {"self-closed value is empty", "<e n=\"R\"><v n=\"A\" t=\"1\"/></e>", true, ""},
    {"end tag of another name", "<e n=\"R\"><v n=\"A\" t=\"1\">x</w></e>", false, nullptr},
    {"end tag without a start", "<v n=\"A\" t=\"1\">x</v></e>", false, nullptr},
    {"attributes run together", "<v n=\"A\"t=\"1\">x</v>", false, nullptr},
    {"attribute without a value", "<v n t=\"1\">x</v>", false, nullptr},
    {"unquoted attribute", "<v n=A t=\"1\">x</v>", false, nullptr},
    {"unclosed comment", "<v n=\"A\" t=\"1\">x</v><!-- open", false, nullptr},
    {"unclosed instruction", "<?version 3", false, nullptr},
    {"reference without its end", "<v n=\"A\" t=\"1\">a &amp b</v>", false, nullptr},
    {"reference to a surrogate", "<v n=\"A\" t=\"1\">&#xD800;</v>", false, nullptr},
    {"zero byte inside", std::string("<v n=\"A\" t=\"1\">x</v>") + '\0' + "<v n=\"A\" t=\"1\">y</v>", false, nullptr},
    {"stray angle bracket", "<v n=\"A\" t=\"1\">x</v><", false, nullptr},
    {"angle bracket in an attribute", "<v n=\"A<v\" t=\"1\">x</v><v n=\"A\" t=\"1\">y</v>", false, nullptr},
    {"tags inside comments, character data and instructions are text",
     "<e n=\"R\"><!-- <v n=\"A\" t=\"1\">c</v> --><![CDATA[<v n=\"A\">]]><?pi <v n=\"A\"?><v n=\"A\" t=\"1\">yes</v></e>",
     true, "yes"},
    {"white space alone after another item", "<e n=\"R\"><v n=\"B\" t=\"1\">b</v>  <v n=\"A\" t=\"1\">   </v></e>", true,
     "   "},
    {"value longer than a piece", "<e n=\"R\"><v n=\"A\" t=\"1\">" + LongValue + "</v></e>", true, LongValue.c_str()},
    {"bytes that are not UTF-8 are Latin-1", "<e n=\"R\"><v n=\"B\" t=\"1\">b</v><v n=\"A\" t=\"1\">caf\xE9</v></e>", true,
     "caf\xC3\xA9"},
    {"byte-order mark before Latin-1", "\xEF\xBB\xBF<v n=\"A\" t=\"1\">\xE9</v>", true, "\xC3\xA9"},
};

INSTANTIATE_TEST_SUITE_P(Cases, MarkupParserTest, testing::ValuesIn(HandWrittenCases),
                         [](const testing::TestParamInfo<HandWrittenCase>& info) {
                             std::string name;
                             // GoogleTest takes only letters, digits and underscores in a name:
                             // "self-closed value is empty" becomes "self_closed_value_is_empty".
                             // The cast is needed because isalnum is undefined for negative char
                             // values.
                             for (const char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

} // namespace
