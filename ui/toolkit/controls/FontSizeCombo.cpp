#include "ui/toolkit/controls/FontSizeCombo.h"

#include <vector>

#include "ui/toolkit/core/FontSizeText.h"

FontSizeCombo::FontSizeCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxComboBox(parent, id, wxString(), pos, size, 0, nullptr, wxCB_DROPDOWN), FontComboBase(this)
{
}

// Every face the font system lists is scalable, so each gets the fixed list. The shown
// (or typed) size stays: emptying the list would empty the box's text too.
void FontSizeCombo::FillSizes(const wxString& face)
{
    const wxString shown = GetValue();
    Clear();
    if (!face.empty())
        for (int points : FontSizeText::ScalablePointSizes())
            AddSize(points * FontSizeText::TwipsPerPoint);
    ChangeValue(shown);
}

void FontSizeCombo::AddSize(int twips)
{
    std::vector<int> listed;
    for (unsigned i = 0; i < GetCount(); ++i)
        listed.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(GetClientData(i))));
    const int index = FontSizeText::InsertIndex(listed, twips);
    if (index >= 0)
        Insert(FontSizeText::Format(twips), static_cast<unsigned>(index),
               reinterpret_cast<void*>(static_cast<std::intptr_t>(twips)));
}

int FontSizeCombo::GetSize() const
{
    return FontSizeText::Parse(GetCurrentText());
}

void FontSizeCombo::SetSize(int twips)
{
    if (twips != GetSize())
        SelectText(FontSizeText::Format(twips), true);
    m_size = twips;
}
