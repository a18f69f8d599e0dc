/*
 * Draws combo box rows with a picture at the left and wrapped text beside it. The texts live in
 * the combo box and the pictures in m_images under the same index, so inserting, deleting and
 * resetting must go through the methods here, which change both. OnDrawItem sets the text colour
 * and passes the row to DrawItemContent; TextIconComboBox has its own version, which adds a
 * description at the right and lines between groups.
 */
#include "ui/toolkit/controls/IconComboBox.h"

#include <wx/dc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/settings.h>

namespace {

constexpr int IconTextGap = 6; // between the picture and the text

// Breaks text into lines no wider than width, at spaces.
wxArrayString WrapWords(const wxDC& dc, const wxString& text, int width)
{
    wxArrayString lines;
    wxString line;
    // The '\0' turns off wxSplit's escape character, so backslashes in the text are kept.
    for (const wxString& word : wxSplit(text, ' ', '\0')) {
        const wxString candidate = line.empty() ? word : line + " " + word;
        // A word wider than the whole width still gets a line of its own and is not split; the
        // check for an empty line also keeps a blank line from being added before it.
        if (!line.empty() && dc.GetTextExtent(candidate).x > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

} // namespace

IconComboBox::IconComboBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxOwnerDrawnComboBox(parent, id, wxString(), pos, size, 0, nullptr, wxCB_READONLY),
      m_iconSize(wxSystemSettings::GetMetric(wxSYS_ICON_X, parent), wxSystemSettings::GetMetric(wxSYS_ICON_X, parent))
{
    // GetMetric returns -1 where the platform doesn't know the metric.
    if (m_iconSize.x <= 0)
        m_iconSize = wxSize(32, 32);
}

int IconComboBox::AddString(const wxString& text)
{
    return InsertString(static_cast<int>(GetCount()), text);
}

int IconComboBox::InsertString(int index, const wxString& text)
{
    // An index equal to the count is allowed and appends; DeleteString needs an existing item and
    // so refuses it.
    if (index < 0 || index > static_cast<int>(GetCount()))
        return wxNOT_FOUND;
    Insert(text, static_cast<unsigned>(index));
    // Shifts the pictures from this index on, so that they stay with their items.
    m_images.Insert(index);
    return index;
}

void IconComboBox::DeleteString(int index)
{
    if (index < 0 || index >= static_cast<int>(GetCount()))
        return;
    Delete(static_cast<unsigned>(index));
    m_images.Remove(index);
}

void IconComboBox::ResetContent()
{
    Clear();
    m_images.Clear();
}

void IconComboBox::SetImage(int index, const wxBitmap& image)
{
    m_images.Set(index, image.IsOk() ? std::make_unique<wxBitmap>(image) : nullptr);
    Refresh();
}

bool IconComboBox::SetItemImage(int index, const wxString& path)
{
    // An empty path removes the picture and counts as success.
    if (path.empty()) {
        SetImage(index, wxNullBitmap);
        return true;
    }
    wxImage image;
    {
        // Silences wxWidgets' log messages for this block only; logging is back on before the
        // picture is scaled and set.
        wxLogNull quiet; // an unreadable file is reported by the result
        if (!image.LoadFile(path))
            return false;
    }
    // Scaled to exactly the icon size, whatever the proportions of the loaded picture.
    SetImage(index, wxBitmap(image.Scale(m_iconSize.x, m_iconSize.y, wxIMAGE_QUALITY_HIGH)));
    return true;
}

wxCoord IconComboBox::OnMeasureItem(size_t) const
{
    return m_iconSize.y + 2;
}

void IconComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    if (item == wxNOT_FOUND || GetCount() == 0 || GetSelection() == wxNOT_FOUND)
        return;
    if (!IsEnabled()) {
        dc.SetTextForeground(wxColour(0xC0, 0xC0, 0xC0));
    } else if (flags & wxODCB_PAINTING_SELECTED) {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    } else {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    }
    DrawItemContent(dc, rect, item, flags);
}

int IconComboBox::DrawWrappedText(wxDC& dc, const wxString& text, const wxRect& area) const
{
    const wxArrayString lines = WrapWords(dc, text, area.width);
    const int lineHeight = dc.GetCharHeight();
    const int height = lineHeight * static_cast<int>(lines.size());
    // Centres the block of lines: in a row 34 high, two lines of 15 make 30, so the first starts
    // 17 - 15 = 2 below the top and the second at 17.
    int y = area.y + area.height / 2 - height / 2, width = 0;
    for (const wxString& line : lines) {
        dc.DrawText(line, area.x, y);
        width = std::max(width, dc.GetTextExtent(line).x);
        y += lineHeight;
    }
    // The widest line's width tells TextIconComboBox where the room for its description begins.
    return width;
}

void IconComboBox::DrawPicture(wxDC& dc, const wxRect& rect, int item, int left) const
{
    if (const wxBitmap* image = m_images.Get(item))
        dc.DrawBitmap(*image, left, rect.y + rect.height / 2 - image->GetHeight() / 2, true);
}

void IconComboBox::DrawItemContent(wxDC& dc, const wxRect& rect, int item, int) const
{
    const int textLeft = rect.x + m_iconSize.x + IconTextGap;
    const wxRect textArea(textLeft, rect.y, rect.GetRight() - textLeft, rect.height);
    DrawWrappedText(dc, GetString(static_cast<unsigned>(item)), textArea);
    DrawPicture(dc, rect, item, rect.x);
}

void TextIconComboBox::SetDescription(int index, const wxString& text)
{
    if (index < 0)
        return;
    // The list grows only when needed, so it may be shorter than the item list; setting index 5 in
    // a list of 2 makes it 6 long, with empty texts between.
    if (static_cast<size_t>(index) >= m_descriptions.size())
        m_descriptions.resize(static_cast<size_t>(index) + 1);
    m_descriptions[static_cast<size_t>(index)] = text;
}

bool TextIconComboBox::GetDescription(int index, wxString& text) const
{
    if (index < 0 || index >= static_cast<int>(GetCount()))
        return false;
    // An item without a stored description gives an empty text and still returns true; false means
    // that there is no such item.
    text = static_cast<size_t>(index) < m_descriptions.size() ? m_descriptions[static_cast<size_t>(index)] : wxString();
    return true;
}

void TextIconComboBox::SetGroupEnd(int index, bool groupEnd)
{
    if (index >= 0 && index < static_cast<int>(GetCount()))
        SetClientData(static_cast<unsigned>(index), groupEnd ? this : nullptr);
}

bool TextIconComboBox::IsGroupEnd(int index) const
{
    return index >= 0 && index < static_cast<int>(GetCount()) && GetClientData(static_cast<unsigned>(index)) != nullptr;
}

void TextIconComboBox::ResetContent()
{
    m_descriptions.clear();
    IconComboBox::ResetContent();
}

void TextIconComboBox::DrawItemContent(wxDC& dc, const wxRect& rect, int item, int flags) const
{
    const int textLeft = rect.x + IconSize().x + 5;
    const wxRect textArea(textLeft, rect.y, rect.GetRight() - textLeft, rect.height);
    const int textWidth = DrawWrappedText(dc, GetString(static_cast<unsigned>(item)), textArea);
    // The closed control is painted with wxODCB_PAINTING_CONTROL and shows neither description nor
    // group lines.
    const bool inList = !(flags & wxODCB_PAINTING_CONTROL);
    wxString description;
    if (inList && GetDescription(item, description) && !description.empty()) {
        const wxRect rest(textLeft + textWidth, rect.y, rect.GetRight() - textLeft - textWidth, rect.height);
        dc.DrawLabel(description, rest, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL);
    }
    DrawPicture(dc, rect, item, rect.x + 2);
    if (inList) {
        dc.SetPen(wxPen(wxColour(0xE0, 0xE0, 0xE0)));
        if (IsGroupEnd(item))
            dc.DrawLine(rect.x + 3, rect.GetBottom(), rect.GetRight() - 3, rect.GetBottom());
        // The boundary is drawn twice, at the bottom of the group's last row and at the top of the
        // next. For the first row the index is -1, which IsGroupEnd answers with false.
        if (IsGroupEnd(item - 1))
            dc.DrawLine(rect.x + 3, rect.y, rect.GetRight() - 3, rect.y);
    }
}
