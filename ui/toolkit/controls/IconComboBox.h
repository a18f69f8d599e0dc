#pragma once
// A read-only drop-down list whose items show a picture (an image file scaled to the
// system icon size) at the left and a word-wrapped text beside it. The pictures are
// kept in step with the items. Owner-drawn, because the native bitmap combo box
// neither wraps item texts nor draws the descriptions and group lines of
// TextIconComboBox.
#include <wx/odcombo.h>

#include "ui/toolkit/core/ItemSlots.h"

class IconComboBox : public wxOwnerDrawnComboBox {
public:
    IconComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);

    int AddString(const wxString& text);
    int InsertString(int index, const wxString& text);
    void DeleteString(int index);
    void ResetContent();

    // Stores the item's picture (none for an invalid bitmap).
    void SetImage(int index, const wxBitmap& image);
    // Loads the picture from a file, scaled to the icon size; false when the file
    // cannot be read, leaving the item's picture as it was. An empty path clears it.
    bool SetItemImage(int index, const wxString& path);
    const wxBitmap* GetImage(int index) const { return m_images.Get(index); }
    wxSize IconSize() const { return m_iconSize; }

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override;
    wxCoord OnMeasureItem(size_t item) const override;
    // Draws the text and picture of an item.
    virtual void DrawItemContent(wxDC& dc, const wxRect& rect, int item, int flags) const;
    // Draws text word-wrapped and centred vertically in area; gives the width used.
    int DrawWrappedText(wxDC& dc, const wxString& text, const wxRect& area) const;
    void DrawPicture(wxDC& dc, const wxRect& rect, int item, int left) const;

private:
    wxSize m_iconSize;
    ItemSlots<wxBitmap> m_images;
};

// Adds a right-aligned description to each item and thin lines between groups: an
// item marked as the end of a group gets a line below it (and its follower one above).
class TextIconComboBox : public IconComboBox {
public:
    using IconComboBox::IconComboBox;

    void SetDescription(int index, const wxString& text);
    // False for an index outside the items.
    bool GetDescription(int index, wxString& text) const;
    void SetGroupEnd(int index, bool groupEnd);
    bool IsGroupEnd(int index) const;
    void ResetContent();

protected:
    void DrawItemContent(wxDC& dc, const wxRect& rect, int item, int flags) const override;

private:
    std::vector<wxString> m_descriptions;
};
