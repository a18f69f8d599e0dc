#pragma once
// Formatted text as the editors keep it and the renderer draws it: paragraphs with an
// alignment, each a list of runs of text in one character format. Stored as RTF
// (RtfToRichText, RichTextToRtf); the editors map it to their text control, the
// renderer to pango attributes.
#include <cstdint>
#include <vector>

#include <wx/string.h>

struct RichTextFormat {
    wxString face;          // empty: the drawer's default face
    int sizeTwips = 0;      // 1/20 point; 0: the drawer's default size
    uint32_t colour = 0;    // 0xRRGGBB, used unless autoColour
    bool autoColour = true; // the drawer's default colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const RichTextFormat&) const = default;
};

// Whether a character may stand in formatted text: not a control character other than
// tab and line feed, not a surrogate half and not one of the two non-characters U+FFFE
// and U+FFFF.
bool IsRichTextCharacter(uint32_t code);

enum class ParagraphAlign { Left, Centre, Right };

struct RichTextRun {
    wxString text;
    RichTextFormat format;
    bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
    ParagraphAlign align = ParagraphAlign::Left;
    std::vector<RichTextRun> runs;
    bool operator==(const RichTextParagraph&) const = default;
};

struct RichText {
    std::vector<RichTextParagraph> paragraphs;
    bool operator==(const RichText&) const = default;

    // The text alone, paragraphs joined by line feeds.
    wxString PlainText() const;
    // One paragraph per line of text, each one run in format; characters that cannot
    // stand in formatted text are left out.
    static RichText FromPlainText(const wxString& text, const RichTextFormat& format = {},
                                  ParagraphAlign align = ParagraphAlign::Left);
    // Merges neighbouring runs of one format and drops empty runs.
    void Normalise();
};
