#pragma once
// What the clip-track editing needs from the window around it: the media kind of a
// file (decided by probing, which the window's side owns) and the thumbnails of a
// clip (queued to a background worker there). Tests answer both themselves.
#include <wx/string.h>

class TrackElement;

class ClipTrackServices {
public:
    virtual ~ClipTrackServices() = default;
    // The media kind code (MediaKind's values) of the file at path.
    virtual int GetMediaKind(const wxString& path) = 0;
    // Asks for the pictures the clip shows; tracks without thumbnails ignore it.
    virtual void RequestClipThumbnails(TrackElement&) {}
    // Asks for one picture of the element's file (a transition's picture).
    virtual void RequestElementThumbnail(TrackElement&) {}
};
