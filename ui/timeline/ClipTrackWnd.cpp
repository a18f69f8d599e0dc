/*
 * Sets the caption once the base window exists, and answers the editor's question about a file's
 * kind with the playback code's classification as a plain int.
 */
#include "ui/timeline/ClipTrackWnd.h"

#include "playback/thumbnails/MediaFileKind.h"

ClipTrackWnd::ClipTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                           int height)
    : TrackWnd(parent, listener, timeScale, height)
{
    SetCaption(caption);
}

int ClipTrackWnd::GetMediaKind(const wxString& path)
{
    return static_cast<int>(GetMediaFileKind(path));
}
