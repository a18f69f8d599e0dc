/*
 * Tells the strip what kind of thing is dragged over it and turns the dropped bytes into the paths
 * or names it works with. While the drag moves, Evaluate looks only at the format offered and lets
 * the strip accept or refuse the position. OnDrop asks once more, and then OnData fetches the
 * data, picks the decoder by the format received and reports a copy only if the strip took it.
 */
#include "ui/panes/StripDropTarget.h"

#include "model/media/DropFileList.h"
#include "ui/panes/ClipStripView.h"
#include "ui/panes/core/DockIds.h"
#include "ui/timeline/core/editing/LibraryDragData.h"
#include "ui/timeline/core/editing/TransitionDragData.h"

namespace {

std::span<const uint8_t> BytesOf(const wxCustomDataObject& data)
{
    return {static_cast<const uint8_t*>(data.GetData()), data.GetSize()};
}

} // namespace

StripDropTarget::StripDropTarget(ClipStripView& strip)
    : m_strip(strip), m_data(new wxDataObjectComposite),
      m_clip(new wxCustomDataObject(wxDataFormat(dockids::kStripClipFormat))),
      m_transition(new wxCustomDataObject(wxDataFormat(TransitionDragData::kFormatName))),
      m_library(new wxCustomDataObject(wxDataFormat(LibraryDragData::kFormatName))), m_files(new wxFileDataObject)
{
    m_data->Add(m_clip, true);
    m_data->Add(m_transition);
    m_data->Add(m_library);
    m_data->Add(m_files);
    // The composite owns the parts added to it and the target owns the composite, so the member
    // pointers stay valid as long as the target and are not deleted by it.
    SetDataObject(m_data);
    SetDefaultAction(wxDragCopy);
}

// A format that matches none of the four still reaches the strip, as Other, and the strip decides.
// A def of wxDragNone ends it before the strip is asked.
wxDragResult StripDropTarget::Evaluate(wxCoord x, wxCoord y, wxDragResult def)
{
    if (def == wxDragNone)
        return wxDragNone;
    const wxDataFormat format = GetMatchingPair();
    ClipStripView::DragKind kind = ClipStripView::DragKind::Other;
    if (format == wxDataFormat(dockids::kStripClipFormat))
        kind = ClipStripView::DragKind::OwnClip;
    else if (format == wxDataFormat(TransitionDragData::kFormatName))
        kind = ClipStripView::DragKind::Transition;
    else if (format == wxDataFormat(LibraryDragData::kFormatName))
        kind = ClipStripView::DragKind::LibraryItems;
    else if (format == wxDataFormat(wxDF_FILENAME))
        kind = ClipStripView::DragKind::Files;
    return m_strip.DragOver(kind, {x, y}) ? wxDragCopy : wxDragNone;
}

wxDragResult StripDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def)
{
    return Evaluate(x, y, def);
}

wxDragResult StripDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    return Evaluate(x, y, def);
}

void StripDropTarget::OnLeave()
{
    m_strip.DragLeave();
}

// OnData is called only if this returns true. No suggested result comes with a drop, so a copy is
// assumed.
bool StripDropTarget::OnDrop(wxCoord x, wxCoord y)
{
    return Evaluate(x, y, wxDragCopy) != wxDragNone;
}

wxDragResult StripDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def)
{
    // GetData fills the part that matches; the received format and the parts' bytes mean nothing
    // before it.
    if (!GetData())
        return wxDragNone;
    const wxDataFormat received = m_data->GetReceivedFormat();
    bool dropped = false;
    if (received == wxDataFormat(dockids::kStripClipFormat)) {
        dropped = OnDropClip(x, y, BytesOf(*m_clip));
    } else if (received == wxDataFormat(TransitionDragData::kFormatName)) {
        dropped = OnDropTransition(x, y, BytesOf(*m_transition));
    } else if (received == wxDataFormat(LibraryDragData::kFormatName)) {
        dropped = OnDropLibraryItems(x, y, BytesOf(*m_library));
    } else {
        std::vector<wxString> paths;
        for (const wxString& path : m_files->GetFilenames())
            paths.push_back(path);
        dropped = OnDropFiles(x, y, paths);
    }
    // The strip's answer counts: a refused drop is reported to the source as none.
    return dropped ? def : wxDragNone;
}

bool StripDropTarget::OnDropFiles(wxCoord x, wxCoord y, const std::vector<wxString>& paths)
{
    return !paths.empty() && m_strip.DropFiles(paths, {x, y});
}

bool StripDropTarget::OnDropClip(wxCoord x, wxCoord y, std::span<const uint8_t> bytes)
{
    // Only the strip's own drag names one clip; any other block is refused.
    const std::optional<std::vector<wxString>> paths = DropFileList::Parse(bytes);
    return paths && paths->size() == 1 && m_strip.DropOwnClip(paths->front(), {x, y});
}

// Zero is a valid result of Decode and only a negative one refuses the block, in which case the
// strip is not called.
bool StripDropTarget::OnDropTransition(wxCoord x, wxCoord y, std::span<const uint8_t> bytes)
{
    wxString name;
    return TransitionDragData::Decode(bytes, &name) >= 0 && m_strip.DropTransition(name, {x, y});
}

bool StripDropTarget::OnDropLibraryItems(wxCoord x, wxCoord y, std::span<const uint8_t> bytes)
{
    const std::optional<std::vector<LibraryDragData::Item>> items = LibraryDragData::Decode(bytes);
    if (!items)
        return false;
    std::vector<wxString> paths;
    for (const LibraryDragData::Item& item : *items)
        paths.push_back(item.path);
    return m_strip.DropLibraryItems(paths, {x, y});
}
