/*
 * Fills a bitmap combo box with the installed font faces and selects among them, leaving text
 * matching to FontComboBase. The wxBitmapComboBox base comes first because FontComboBase uses the
 * control in its constructor.
 */
#include "ui/toolkit/controls/FontPickerCombo.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/fontenum.h>

#include "ui/toolkit/core/FontSizeText.h"

namespace {

// The scalable-font glyph shown before every name: a small letter T.
wxBitmap MakeGlyph()
{
    wxBitmap glyph(16, 15);
    wxMemoryDC dc(glyph);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(0, 0, 128), 2));
    dc.DrawLine(3, 3, 12, 3);
    dc.DrawLine(8, 3, 8, 13);
    // The bitmap must be released from the DC before it is copied or drawn elsewhere.
    dc.SelectObject(wxNullBitmap);
    return glyph;
}

} // namespace

FontPickerCombo::FontPickerCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxBitmapComboBox(parent, id, wxString(), pos, size, 0, nullptr, wxCB_DROPDOWN), FontComboBase(this),
      m_glyph(MakeGlyph())
{
}

void FontPickerCombo::FillFontList(wxFontEncoding encoding)
{
    // Read before Clear, which empties the text too.
    const wxString current = GetCurrentText();
    Clear();
    wxArrayString names = wxFontEnumerator::GetFacenames(encoding);
    names.Sort([](const wxString& a, const wxString& b) { return a.CmpNoCase(b); });
    std::vector<FontFace> faces;
    for (const wxString& name : names)
        if (!name.StartsWith("@")) // vertical variants of East Asian faces
            faces.push_back({name, {}});
    for (const wxString& text : FontListTexts(faces))
        Append(text, m_glyph);
    // The prefix match can complete a partly typed name: "Cour" selects the first listed face that
    // starts with it.
    if (!current.empty())
        SelectText(current, false);
}

void FontPickerCombo::SelectFace(const wxString& face)
{
    for (unsigned i = 0; i < GetCount(); ++i) {
        if (GetString(i).IsSameAs(face, false)) {
            // An item that is already selected is not selected again.
            if (GetSelection() != static_cast<int>(i))
                SetSelection(static_cast<int>(i));
            return;
        }
    }
    SelectText(face, true);
}
