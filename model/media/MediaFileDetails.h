#pragma once
// The details text that the media library shows for a media file that is not one of
// the program's recordings: size, date and the picture format.
#include "platform/base/HResult.h"

#include <wx/string.h>

// Tells the user and fails when the file is missing; out is then unchanged.
HResult FormatMediaFileDetails(const wxString& path, wxString* out);

// The colour line's value for a picture bit depth: the number of colours below 24 bits,
// a named depth for 24 and 32, nothing for any other.
wxString ColourValueText(int bitDepth);
// The type line's value for a file extension.
wxString MediaTypeText(const wxString& extension);

// The fixed texts the details are built with.
inline const wxString DetailsSeparator = wxT("\n");
inline const wxString DetailsItemSeparator = wxT("\n  ");
inline const wxString DetailsValueSeparator = wxT(": ");
inline const wxString DetailsVideoHeadingEnd = wxT(":");
inline const wxString DetailsColourPrefix = wxT("true colour, ");
inline const wxString DetailsRecordingType = wxT("Framewright recording");
