#pragma once
// A scrollable view with a patterned background and a rectangle the user sizes with
// eight handles outside its edges; each handle shows its own sizing cursor. The
// parent hears EVT_TRACKER_RECT_CHANGED after every drag step. Given preset entries,
// a dragged handle snaps the rectangle from preset to preset, and a picture, when set,
// is drawn into the rectangle.
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include "platform/base/PixelRect.h"
#include "ui/toolkit/core/SizePresetLayout.h"
#include "ui/toolkit/core/TrackerGeometry.h"

wxDECLARE_EVENT(EVT_TRACKER_RECT_CHANGED, wxCommandEvent);

class TrackerView : public wxScrolledWindow {
public:
    static constexpr int MinimumSide = 8;

    TrackerView(wxWindow* parent, wxWindowID id, const wxSize& size = wxDefaultSize);

    // The rectangle in content coordinates.
    void SetTrackedRect(const PixelRect& rect);
    const PixelRect& TrackedRect() const { return m_rect; }
    // The content area the scroll bars cover.
    void SetContentSize(const wxSize& size);
    // The preset the view shows; -1 for none.
    int SelectedPreset() const { return m_selectedPreset; }
    void SetSelectedPreset(int preset) { m_selectedPreset = preset; }
    // The presets the rectangle snaps to while dragged; empty for free sizing.
    void SetPresetEntries(std::vector<SizePresetEntry> entries) { m_entries = std::move(entries); }
    const std::vector<SizePresetEntry>& PresetEntries() const { return m_entries; }
    // The picture drawn into the rectangle, kept at full size; an empty one draws none.
    void SetPicture(const wxImage& picture);

private:
    wxPoint ToContent(const wxPoint& client) const;
    void ScrollBy(int orientation, TrackerGeometry::ScrollCode code, int trackPosition);
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    PixelRect m_rect{20, 20, 160, 90};
    int m_dragHandle = -1;
    int m_selectedPreset = -1;
    std::vector<SizePresetEntry> m_entries;
    wxImage m_picture;
    wxBitmap m_scaledPicture; // the picture at the rectangle's size, made when it changes
};
