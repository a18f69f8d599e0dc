#pragma once
// The media kind of a file as the preview and the thumbnail worker dispatch on it:
// the program's recordings and overlay object files (Other) by their extension,
// everything else by what the media probe finds in the content (a still picture, a
// video, sound alone). A file that is missing or no media we can read is Unsupported.
#include <wx/string.h>

#include "platform/media/probe/MediaKind.h"

MediaKind GetMediaFileKind(const wxString& path);
