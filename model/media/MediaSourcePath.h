#pragma once
// Item paths that stand for a part of another media file carry a marker text:
// "<marker><media path><separator><rest>". These split them back.
#include <wx/string.h>

inline const wxString MediaSourceMarker = wxT("fwsource:");
inline const wxString MediaSourceSeparator = wxT("|");

// For a path with the marker: the media file it stands for and the text after the
// separator (rest may be null). 0 on success, -1 when no media path can be derived.
int GetMediaSourcePath(const wxString& itemPath, wxString* mediaPath, wxString* rest);
// The marked path for a media file and a rest; GetMediaSourcePath splits it back.
wxString MakeMediaSourcePath(const wxString& mediaPath, const wxString& rest);
// Consumes a text argument: the media library's answer for kinds without a handler.
int DiscardStringArgument(const wxString& text);
