/*
 * Converts formatted text to and from plain text, filters out characters it may not hold and
 * merges like runs. FromPlainText filters its input itself, while the RTF reader applies the same
 * filter to each character and calls Normalise once at its end.
 */
#include "document/richtext/RichText.h"

#include <wx/tokenzr.h>

bool IsRichTextCharacter(uint32_t code)
{
    const bool control = code < 0x20 && code != '\t' && code != '\n';
    const bool surrogate = code >= 0xD800 && code < 0xE000;
    return !control && !surrogate && code != 0xFFFE && code != 0xFFFF && code <= 0x10FFFF;
}

wxString RichText::PlainText() const
{
    wxString text;
    for (size_t index = 0; index < paragraphs.size(); ++index) {
        if (index > 0)
            text += wxT('\n');
        for (const RichTextRun& run : paragraphs[index].runs)
            text += run.text;
    }
    return text;
}

RichText RichText::FromPlainText(const wxString& text, const RichTextFormat& format, ParagraphAlign align)
{
    RichText rich;
    if (text.empty())
        return rich;
    // Empty lines must survive as paragraphs without runs: "a\n\nb" gives three paragraphs and
    // "a\n" gives two.
    wxStringTokenizer lines(text, wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    while (lines.HasMoreTokens()) {
        RichTextParagraph paragraph;
        paragraph.align = align;
        wxString line;
        for (const wxUniChar character : lines.GetNextToken())
            if (IsRichTextCharacter(character.GetValue()))
                line += character;
        if (!line.empty())
            paragraph.runs.push_back({line, format});
        rich.paragraphs.push_back(std::move(paragraph));
    }
    return rich;
}

void RichText::Normalise()
{
    for (RichTextParagraph& paragraph : paragraphs) {
        std::vector<RichTextRun> merged;
        for (RichTextRun& run : paragraph.runs) {
            if (run.text.empty())
                continue;
            // The comparison is with the last run kept, so two bold runs with an empty run between
            // them still become one.
            if (!merged.empty() && merged.back().format == run.format)
                merged.back().text += run.text;
            else
                merged.push_back(std::move(run));
        }
        paragraph.runs = std::move(merged);
    }
}
