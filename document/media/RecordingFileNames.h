/*
 * Holds the element and value names once, so that the reader looks for exactly what the writer
 * puts out; after a change to a text, files written before it no longer match.
 */
#pragma once
// Names of the elements and values of a recording file; shared by reader and writer.
#include <wx/string.h>

namespace recordingfile {

inline const wxString Root = wxT("recording");
inline const wxString Version = wxT("version");
// The writer stores this number; the reader refuses a version below 1 and takes higher ones.
inline constexpr int CurrentVersion = 1;
inline const wxString Parts = wxT("parts");
// Indexed like RecordingContent::parts, so the order must match GetPart1 to GetPart3.
inline const wxString PartNames[3] = {wxT("screen"), wxT("camera"), wxT("sound")};
inline const wxString Info = wxT("info");
inline const wxString InfoText = wxT("text");
inline const wxString InfoMode = wxT("mode");
inline const wxString Width = wxT("width");
inline const wxString Height = wxT("height");
inline const wxString Markers = wxT("markers");
inline const wxString Captions = wxT("captions");
inline const wxString Entry = wxT("entry");
inline const wxString EntryTime = wxT("timeMs");
inline const wxString EntryText = wxT("text");
inline const wxString Activity = wxT("activity");
inline const wxString Flags = wxT("flags");
inline const wxString Pointer = wxT("pointer");
inline const wxString Rectangles = wxT("rectangles");
inline const wxString Buttons = wxT("buttons");
inline const wxString CaptureChanges = wxT("captureChanges");
inline const wxString Spots = wxT("spots");

} // namespace recordingfile
