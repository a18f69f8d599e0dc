/*
 * Decides whether a drag over the library may drop and where the dropped files go. OnDragOver
 * compares the offered format; OnData fetches the data, checks the format it received and hands
 * the names to DropFiles. That either queues them for the pane or offers the whole set to the
 * host, and its result becomes the drag result.
 */
#include "ui/panes/ClipBinDropTarget.h"

#include "playback/thumbnails/MediaFileKind.h"
#include "ui/hosts/ClipBinHost.h"
#include "ui/panes/ClipBinPane.h"
#include "ui/panes/core/ConvertibleFile.h"
#include "ui/timeline/core/editing/LibraryDragData.h"

ClipBinDropTarget::ClipBinDropTarget(ClipBinPane& pane)
    : m_pane(pane), m_data(new wxDataObjectComposite), m_files(new wxFileDataObject)
{
    // Registered so that a library drag matches this format and can be told apart from desktop
    // files.
    m_data->Add(new wxCustomDataObject(wxDataFormat(LibraryDragData::kFormatName)), true);
    m_data->Add(m_files);
    SetDataObject(m_data);
    SetDefaultAction(wxDragCopy);
}

bool ClipBinDropTarget::TakesFiles(const std::vector<wxString>& paths)
{
    // One unusable file refuses the whole set. An Unsupported kind still passes when
    // IsConvertibleFile accepts it.
    for (const wxString& path : paths) {
        const MediaKind kind = GetMediaFileKind(path);
        if (kind == MediaKind::NeverAccepted || (kind == MediaKind::Unsupported && !IsConvertibleFile(path)))
            return false;
    }
    return !paths.empty();
}

wxDragResult ClipBinDropTarget::OnDragOver(wxCoord, wxCoord, wxDragResult def)
{
    // The library's own entries stay where they are.
    return GetMatchingPair() == wxDataFormat(LibraryDragData::kFormatName) ? wxDragNone : def;
}

wxDragResult ClipBinDropTarget::OnData(wxCoord, wxCoord, wxDragResult def)
{
    if (!GetData() || m_data->GetReceivedFormat() == wxDataFormat(LibraryDragData::kFormatName))
        return wxDragNone;
    std::vector<wxString> paths;
    for (const wxString& path : m_files->GetFilenames())
        paths.push_back(path);
    return DropFiles(paths) ? def : wxDragNone;
}

bool ClipBinDropTarget::DropFiles(const std::vector<wxString>& paths)
{
    if (!TakesFiles(paths))
        return m_pane.GetHost() && m_pane.GetHost()->OnFilesDropped(paths);
    // After the drop has ended, so the desktop does not wait for the import.
    m_pane.CallAfter([&pane = m_pane, paths] { pane.AddFiles(paths); });
    return true;
}
