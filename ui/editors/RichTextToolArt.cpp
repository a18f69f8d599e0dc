/*
 * Draws each toolbar glyph with a memory DC on a 16 by 16 bitmap, then turns white into
 * transparency through a mask. DrawRichTextTool picks the drawing and passes -1, 0 or 1 to set the
 * side or height. Everything is drawn in black on white, as the mask keys on white.
 */
#include "ui/editors/RichTextToolArt.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kArtSize = 16;

void DrawLetter(wxDC& dc, const wxString& letter, wxFontStyle style, wxFontWeight weight, bool underline)
{
    wxFont font(wxFontInfo(11).Family(wxFONTFAMILY_ROMAN).Style(style).Weight(weight).Underlined(underline));
    dc.SetFont(font);
    // Centred by the measured size: a letter 10 wide starts at (16 - 10) / 2 = 3.
    const wxSize extent = dc.GetTextExtent(letter);
    dc.DrawText(letter, (kArtSize - extent.x) / 2, (kArtSize - extent.y) / 2);
}

// Four lines of text, the second and fourth shorter, set against one side or centred.
void DrawAlignedLines(wxDC& dc, int align)
{
    for (int line = 0; line < 4; ++line) {
        const int width = line % 2 ? 8 : 12;
        // Inside a 2 pixel margin, a short line of 8 starts at 2, 4 or 6 for left, centre and
        // right.
        const int left = align < 0 ? 2 : align == 0 ? (kArtSize - width) / 2 : kArtSize - 2 - width;
        dc.DrawRectangle(left, 3 + line * 3, width, 1);
    }
}

// A frame with a bar of text at its top, middle or bottom.
void DrawPlacedBar(wxDC& dc, int place)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(1, 1, kArtSize - 2, kArtSize - 2);
    dc.SetBrush(*wxBLACK_BRUSH);
    // The 2 pixel bar fills rows 3-4, 7-8 or 11-12, clear of the frame at rows 1 and 14.
    const int top = place < 0 ? 3 : place == 0 ? 7 : 11;
    dc.DrawRectangle(4, top, kArtSize - 8, 2);
}

} // namespace

wxBitmap DrawRichTextTool(RichTextTool tool)
{
    wxBitmap bitmap(kArtSize, kArtSize, 24);
    {
        // The DC has its own block because the bitmap must be released from it before the mask is
        // made.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.SetTextForeground(*wxBLACK);
        switch (tool) {
        case RichTextTool::Bold: DrawLetter(dc, "B", wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false); break;
        case RichTextTool::Italic: DrawLetter(dc, "I", wxFONTSTYLE_ITALIC, wxFONTWEIGHT_NORMAL, false); break;
        case RichTextTool::Underline: DrawLetter(dc, "U", wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, true); break;
        case RichTextTool::Fit:
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(1, 1, kArtSize - 2, kArtSize - 2);
            dc.DrawLine(4, 8, 12, 8);
            dc.DrawLine(8, 4, 8, 12);
            break;
        case RichTextTool::AlignLeft: DrawAlignedLines(dc, -1); break;
        case RichTextTool::AlignCentre: DrawAlignedLines(dc, 0); break;
        case RichTextTool::AlignRight: DrawAlignedLines(dc, 1); break;
        case RichTextTool::PlaceTop: DrawPlacedBar(dc, -1); break;
        case RichTextTool::PlaceMiddle: DrawPlacedBar(dc, 0); break;
        case RichTextTool::PlaceBottom: DrawPlacedBar(dc, 1); break;
        }
    }
    // The bitmap takes ownership of the mask.
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}
