// Opening one media file in the canvas, and the drops the canvas takes: files from
// another program and the media library's own payload.
#include <wx/filename.h>

#include "model/ModelIds.h"
#include "model/media/RecordingNumber.h"
#include "platform/files/PathHelpers.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/ClipFormatPayload.h"
#include "playback/thumbnails/MediaFileKind.h"
#include "playback/PlaybackIds.h"
#include "playback/preview/PreviewCanvasTransport.h"
#include "resources/StringTable.h"

namespace {

// Both picture kinds are left standing after a library drop; other kinds start playing once
// opened.
bool IsPlayedAfterLibraryDrop(MediaKind kind)
{
    return kind != MediaKind::StillPicture && kind != MediaKind::RegisteredPicture;
}

bool IsOpenable(MediaKind kind)
{
    return kind != MediaKind::Unsupported && kind != MediaKind::NeverAccepted;
}

// Only full paths: a relative one would resolve against whatever folder we run in.
bool IsFullPath(const wxString& path)
{
    return !path.empty() && wxFileName(path).IsAbsolute();
}

} // namespace

bool PreviewCanvasTransport::OpenMediaFile(const wxString& path, const wxString& caption)
{
    // Old content is closed before the new file is tried, so a refused file leaves the canvas
    // without its former media. The mode and m_openedPath change only on success.
    Reset(false);
    const MediaKind kind = GetMediaFileKind(path);
    int mode = ModeClip;
    // The openers return nonzero when they refuse a file.
    int refused = 0;
    switch (kind) {
    case MediaKind::Recording:
    case MediaKind::Video: refused = m_openers.OpenMedia(path); break;
    case MediaKind::RegisteredPicture: refused = m_openers.OpenPicture(path); break;
    case MediaKind::StillPicture:
        mode = ModeStillClip;
        refused = m_openers.OpenMedia(path);
        if (!refused) {
            m_openers.MarkStillPicture();
            ShowClipAt(0);
        }
        break;
    case MediaKind::Audio:
        mode = ModeAudio;
        refused = m_openers.OpenAudio(path);
        break;
    default:
        // The user is told only when the file does not exist; an existing file of another kind is
        // turned down without a message.
        if (!wxFileName::FileExists(path))
            GetUserPrompt().Ask(LoadResourceString(IDS_FILE_NOT_FOUND), PromptOk);
        return false;
    }
    if (refused)
        return false;
    SetMode(mode, false);
    m_openedPath = path;
    m_view.SetCaption(caption);
    return true;
}

bool PreviewCanvasTransport::AcceptsDroppedFiles(const PreviewDropData& data) const
{
    if (!data.hasFiles || data.files.empty())
        return false;
    // One bad entry rejects the whole drop: two videos and one unsupported file are not taken, and
    // the host is asked instead.
    for (const wxString& path : data.files)
        if (!IsFullPath(path) || !IsOpenable(GetMediaFileKind(path)))
            return false;
    return true;
}

DropEffect PreviewCanvasTransport::OnDragOver(const PreviewDropData& data)
{
    if (m_handlesDrops && (data.hasClipFormat || AcceptsDroppedFiles(data)))
        return DropEffect::Copy;
    return m_host ? m_host->OnDragOver(data) : DropEffect::None;
}

bool PreviewCanvasTransport::OnDrop(const PreviewDropData& data)
{
    if (m_handlesDrops) {
        // The library's payload goes first. If it cannot be opened the drop ends with false and is
        // not offered to the host.
        if (data.hasClipFormat)
            return OpenClipFormatData(data);
        if (AcceptsDroppedFiles(data))
            return OpenDroppedFile(data);
    }
    return m_host && m_host->OnDrop(data);
}

bool PreviewCanvasTransport::OpenDroppedFile(const PreviewDropData& data)
{
    // Only the last file is opened. OnDrop calls this after AcceptsDroppedFiles, so the list is
    // known not to be empty.
    const wxString& path = data.files.back();
    if (!OpenMediaFile(path, GetFileNameOfPath(path)))
        return false;
    Play(false, false);
    return true;
}

bool PreviewCanvasTransport::OpenClipFormatData(const PreviewDropData& data)
{
    std::vector<wxString> paths;
    // The payload must be readable and hold a path, and only the last one is used, so only that
    // one has to be absolute.
    if (!ClipFormatPayload::ReadPaths(data.clipFormat, &paths) || paths.empty() || !IsFullPath(paths.back()))
        return false;
    const wxString& path = paths.back();
    wxString caption = GetFileNameOfPath(path);
    const int number = ParseRecordingNumber(path);
    wxString name;
    // A recording known to the project is captioned with its name there. A path without a
    // recording number (-1), no project or a failed lookup keeps the file name.
    if (number != -1 && m_project && m_project->GetRecordingName(number, &name)) {
        // One line for the caption bar.
        name.Replace(wxT("\n"), wxT(" "));
        name.Replace(wxT("\t"), wxT(" "));
        caption = name;
    }
    if (!OpenMediaFile(path, caption))
        return false;
    // Play comes after OpenMediaFile because it acts on m_current, which SetMode has set by then.
    if (IsPlayedAfterLibraryDrop(GetMediaFileKind(path)))
        Play(false, false);
    return true;
}
