#pragma once
// The timeline pane's drop target: files from the file manager, files from the media
// library (its own data, read first), and transitions from the gallery (their name only).
// A library drag is judged by the kinds of its files while it moves over the tracks;
// the file manager names its files only at the drop, which judges them then.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <wx/dnd.h>

#include "ui/timeline/core/editing/DragContents.h"

class TimelinePane;

class MediaDropTarget : public wxDropTarget {
public:
    explicit MediaDropTarget(TimelinePane* owner);

    wxDragResult OnEnter(wxCoord x, wxCoord y, wxDragResult def) override;
    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    void OnLeave() override;
    bool OnDrop(wxCoord x, wxCoord y) override;
    wxDragResult OnData(wxCoord x, wxCoord y, wxDragResult def) override;

    // What OnData hands on once the data arrived; (x, y) in the pane's client area.
    bool OnDropFiles(wxCoord x, wxCoord y, const std::vector<wxString>& paths);
    bool OnDropTransition(wxCoord x, wxCoord y, std::span<const uint8_t> bytes);
    // The media library's data: malformed bytes drop nothing.
    bool OnDropLibraryItems(wxCoord x, wxCoord y, std::span<const uint8_t> bytes);

private:
    wxDragResult Evaluate(wxCoord x, wxCoord y, wxDragResult def);

    TimelinePane* m_owner;
    // What the library's drag under way carries, classified once per drag.
    std::optional<DragContents> m_libraryContents;
    wxDataObjectComposite* m_data; // owned by the target
    wxFileDataObject* m_files;     // parts of m_data
    wxCustomDataObject* m_transition;
    wxCustomDataObject* m_library;
};
