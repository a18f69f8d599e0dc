#pragma once
// The font size box: the sizes offered for a face, shown in points and exchanged in
// twips (1/20 point).
#include <wx/combobox.h>

#include "ui/toolkit/controls/FontComboBase.h"

class FontSizeCombo : public wxComboBox, public FontComboBase {
public:
    static constexpr int MixedSizes = -1;

    FontSizeCombo(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxSize(70, -1));

    // Offers the sizes of face (nothing for an empty face).
    void FillSizes(const wxString& face);
    // Adds a size in order unless a size with the same text is listed.
    void AddSize(int twips);
    // The typed or chosen size in twips; FontSizeText::NoText or NotANumber otherwise.
    int GetSize() const;
    // Shows twips (MixedSizes shows an empty text).
    void SetSize(int twips);
    // The size last given to SetSize.
    int LastSetSize() const { return m_size; }

private:
    int m_size = 0;
};
