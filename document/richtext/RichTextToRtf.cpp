/*
 * Turns paragraphs and runs into one RTF string in two passes over the text. The first pass
 * collects the faces and colours in order of first use, because both tables must stand ahead of
 * the text that refers to them by number. The second writes each run as a group that looks its
 * numbers up in those same tables, so both passes must build their keys alike.
 */
#include "document/richtext/RichTextToRtf.h"

#include <algorithm>
#include <vector>

namespace {

// The index of value in table, appended when missing.
template <typename Value>
size_t IndexIn(std::vector<Value>& table, const Value& value)
{
    const auto found = std::find(table.begin(), table.end(), value);
    if (found != table.end())
        return static_cast<size_t>(found - table.begin());
    table.push_back(value);
    return table.size() - 1;
}

void AppendEscapedText(std::string& out, const wxString& text)
{
    for (const wxUniChar character : text) {
        const uint32_t code = character.GetValue();
        if (code == '\\' || code == '{' || code == '}') {
            out += '\\';
            out += static_cast<char>(code);
        } else if (code == '\t') {
            out += "\\tab ";
        } else if (code == '\n' || code == '\r') {
            // A line break inside a run stays within its paragraph; only the end of a paragraph is
            // written as \par.
            out += "\\line ";
        } else if (code >= 0x20 && code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x20) {
            continue; // other control characters have no place in formatted text
        } else {
            // RTF's \u takes one signed 16-bit unit: planes above the first go as a pair.
            const auto unit = [&out](uint32_t value) {
                out += "\\u" + std::to_string(static_cast<int16_t>(static_cast<uint16_t>(value))) + "?";
            };
            if (code > 0xFFFF) {
                // U+1F600 leaves the offset 0xF600, which splits into 0xD83D and 0xDE00.
                const uint32_t offset = code - 0x10000;
                unit(0xD800 + (offset >> 10));
                unit(0xDC00 + (offset & 0x3FF));
            } else {
                unit(code);
            }
        }
    }
}

const char* AlignWord(ParagraphAlign align)
{
    switch (align) {
    case ParagraphAlign::Centre: return "\\qc";
    case ParagraphAlign::Right: return "\\qr";
    case ParagraphAlign::Left: break;
    }
    return "\\ql";
}

} // namespace

std::string RichTextToRtf(const RichText& text)
{
    std::vector<wxString> faces;
    std::vector<uint32_t> colours;
    for (const RichTextParagraph& paragraph : text.paragraphs)
        for (const RichTextRun& run : paragraph.runs) {
            if (!run.format.face.empty())
                IndexIn(faces, run.format.face);
            if (!run.format.autoColour)
                IndexIn(colours, run.format.colour & 0xFFFFFF);
        }

    std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1";
    out += "{\\fonttbl";
    for (size_t index = 0; index < faces.size(); ++index) {
        out += "{\\f" + std::to_string(index) + "\\fnil ";
        wxString face = faces[index];
        face.Replace(wxT(";"), wxEmptyString); // the table's entry separator
        AppendEscapedText(out, face);
        out += ";}";
    }
    out += "}";
    // Entry 0 is the automatic colour.
    out += "{\\colortbl ;";
    for (const uint32_t colour : colours)
        out += "\\red" + std::to_string((colour >> 16) & 0xFF) + "\\green" + std::to_string((colour >> 8) & 0xFF) +
               "\\blue" + std::to_string(colour & 0xFF) + ";";
    out += "}\n";

    for (size_t index = 0; index < text.paragraphs.size(); ++index) {
        const RichTextParagraph& paragraph = text.paragraphs[index];
        out += "\\pard";
        out += AlignWord(paragraph.align);
        for (const RichTextRun& run : paragraph.runs) {
            if (run.text.empty())
                continue;
            const RichTextFormat& format = run.format;
            std::string words;
            if (!format.face.empty())
                words += "\\f" + std::to_string(IndexIn(faces, format.face));
            // Ten twips make a half point, rounded to the nearest: 245 twips become \fs25. Sizes
            // under 5 twips would round to 0, which reads back as the default size, hence the
            // lower bound of 1.
            if (format.sizeTwips > 0)
                words += "\\fs" + std::to_string(std::max(1, (format.sizeTwips + 5) / 10)); // half points
            // The tables are already written, so this lookup must find its entry and not append
            // one. The 1 added steps over the automatic colour at entry 0.
            if (!format.autoColour)
                words += "\\cf" + std::to_string(IndexIn(colours, format.colour & 0xFFFFFF) + 1);
            if (format.bold)
                words += "\\b";
            if (format.italic)
                words += "\\i";
            if (format.underline)
                words += "\\ul";
            out += "{" + words;
            // Without the space a bold run "old" would be read as the control word \bold. With no
            // control words the space would itself become text.
            if (!words.empty())
                out += " "; // ends the last control word
            AppendEscapedText(out, run.text);
            out += "}";
        }
        // The last paragraph gets no \par; the reader keeps it even when empty, because \pard and
        // the alignment word mark it as begun.
        if (index + 1 < text.paragraphs.size())
            out += "\\par\n";
    }
    out += "}";
    return out;
}
