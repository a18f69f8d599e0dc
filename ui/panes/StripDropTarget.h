#pragma once
// The storyboard strip's drop target: its own clips dragged within it (the strip's
// clip format), transitions from the gallery, files from the media library (its own
// data, read first) and files from the desktop. Every block is checked before use; a
// malformed one drops nothing.
#include <cstdint>
#include <span>
#include <vector>

#include <wx/dnd.h>

class ClipStripView;

class StripDropTarget : public wxDropTarget {
public:
    explicit StripDropTarget(ClipStripView& strip);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

    // What OnData hands on once the data arrived; (x, y) in the strip's client area.
    bool OnDropFiles(wxCoord x, wxCoord y, const std::vector<wxString>& paths);
    bool OnDropClip(wxCoord x, wxCoord y, std::span<const uint8_t> bytes);
    bool OnDropTransition(wxCoord x, wxCoord y, std::span<const uint8_t> bytes);
    bool OnDropLibraryItems(wxCoord x, wxCoord y, std::span<const uint8_t> bytes);

private:
    wxDragResult Evaluate(wxCoord x, wxCoord y, wxDragResult def);

    ClipStripView& m_strip;
    wxDataObjectComposite* m_data; // owned by the target
    wxCustomDataObject* m_clip;    // parts of m_data
    wxCustomDataObject* m_transition;
    wxCustomDataObject* m_library;
    wxFileDataObject* m_files;
};
