/*
 * Takes drags of transitions, library items and files, and forwards them to the timeline pane.
 * While the pointer moves, Evaluate only asks whether a drop would be accepted; the data itself is
 * fetched in OnData after OnDrop has agreed, and then goes to the handler for the format received.
 */
#include "ui/timeline/MediaDropTarget.h"

#include "ui/timeline/TimelinePane.h"
#include "ui/timeline/core/editing/LibraryDragData.h"
#include "ui/timeline/core/editing/LibraryDragSession.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

MediaDropTarget::MediaDropTarget(TimelinePane* owner)
    : m_owner(owner), m_data(new wxDataObjectComposite), m_files(new wxFileDataObject),
      m_transition(new wxCustomDataObject(wxDataFormat(TransitionDragData::kFormatName))),
      m_library(new wxCustomDataObject(wxDataFormat(LibraryDragData::kFormatName)))
{
    // The composite owns the three objects and the drop target owns the composite, so the raw
    // pointers kept here stay valid as long as the target and must not be deleted. The transition
    // is marked as the preferred format.
    m_data->Add(m_transition, true);
    m_data->Add(m_library);
    m_data->Add(m_files);
    SetDataObject(m_data);
    SetDefaultAction(wxDragCopy);
}

wxDragResult MediaDropTarget::Evaluate(wxCoord x, wxCoord y, wxDragResult def)
{
    if (!m_owner || def == wxDragNone)
        return wxDragNone;
    const wxDataFormat format = GetMatchingPair();
    // A transition is accepted only over the main video track.
    if (format == wxDataFormat(TransitionDragData::kFormatName))
        return m_owner->HitTest({x, y}) == MediaDrop::kMainVideo ? wxDragCopy : wxDragNone;
    // The dragged bytes are not read during the drag, so the paths come from the current library
    // session; without one the drag is judged as unknown files.
    const std::vector<wxString>* library = LibraryDragSession::Current();
    if (format == wxDataFormat(LibraryDragData::kFormatName) && library) {
        // The files are classified once per drag and the result reused, as this runs on each
        // pointer move.
        if (!m_libraryContents)
            m_libraryContents = TimelinePane::ClassifyFiles(*library);
        return m_owner->DragOver(*m_libraryContents, {x, y}) ? wxDragCopy : wxDragNone;
    }
    return m_owner->DragOverUnknownFiles({x, y}) ? wxDragCopy : wxDragNone;
}

wxDragResult MediaDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    // Drops the previous drag's classification, which would otherwise be applied to the new files.
    m_libraryContents.reset();
    return Evaluate(x, y, def);
}

wxDragResult MediaDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    return Evaluate(x, y, def);
}

void MediaDropTarget::OnLeave()
{
    if (m_owner)
        m_owner->DragLeave();
}

bool MediaDropTarget::OnDrop(wxCoord x, wxCoord y)
{
    // Judged again at the final position; on false wxWidgets does not go on to OnData.
    return m_owner && Evaluate(x, y, wxDragCopy) != wxDragNone;
}

wxDragResult MediaDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // GetData fills the composite, so it must succeed before the received format or any of the
    // objects is read.
    if (!m_owner || !GetData())
        return wxDragNone;
    bool dropped = false;
    const wxDataFormat received = m_data->GetReceivedFormat();
    if (received == wxDataFormat(TransitionDragData::kFormatName)) {
        // The span only views the data object's buffer and is meant for the duration of the call.
        const auto* bytes = static_cast<const uint8_t*>(m_transition->GetData());
        dropped = OnDropTransition(x, y, std::span<const uint8_t>(bytes, m_transition->GetSize()));
    } else if (received == wxDataFormat(LibraryDragData::kFormatName)) {
        const auto* bytes = static_cast<const uint8_t*>(m_library->GetData());
        dropped = OnDropLibraryItems(x, y, std::span<const uint8_t>(bytes, m_library->GetSize()));
    } else {
        std::vector<wxString> paths;
        for (const wxString& path : m_files->GetFilenames())
            paths.push_back(path);
        dropped = OnDropFiles(x, y, paths);
    }
    // Reports no drop when the pane refused it, so the drag's source is not told that a copy was
    // made.
    return dropped ? def : wxDragNone;
}

bool MediaDropTarget::OnDropFiles(wxCoord x, wxCoord y, const std::vector<wxString>& paths)
{
    return m_owner && m_owner->DropFiles(paths, {x, y});
}

bool MediaDropTarget::OnDropTransition(wxCoord x, wxCoord y, std::span<const uint8_t> bytes)
{
    return m_owner && m_owner->DropTransition(bytes, {x, y});
}

bool MediaDropTarget::OnDropLibraryItems(wxCoord x, wxCoord y, std::span<const uint8_t> bytes)
{
    const std::optional<std::vector<LibraryDragData::Item>> items = LibraryDragData::Decode(bytes);
    // Bytes that do not decode refuse the whole drop.
    if (!m_owner || !items)
        return false;
    std::vector<wxString> paths;
    for (const LibraryDragData::Item& item : *items)
        paths.push_back(item.path);
    return m_owner->DropLibraryItems(paths, {x, y});
}
