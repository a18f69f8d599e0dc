#pragma once
// The texts of the start-up modes and the long switches of the command line. Modes
// are compared without regard to case.
#include <wx/string.h>

namespace StartupModes {

// Mode texts set by /B, /E and /H.
inline const wxString kWatch = wxT("B");      // watch the folder named as the first file
inline const wxString kDirectOpen = wxT("E"); // open the first file as a new project at once
inline const wxString kHidden = wxT("H");     // start without showing the window, then produce

// Long switches: produce after opening, start the helper program on the first media
// file after opening, and open a recording as a project at once (its own text is
// then the mode, a second direct-open mode).
inline const wxString kProduceAfterOpen = wxT("produce-after-open");
inline const wxString kHelperAfterOpen = wxT("helper-after-open");
inline const wxString kOpenRecording = wxT("open-recording");

// Prefixes of a text hand-off: the mode in which the receiver opens the path that
// follows (produce it, open it as shared by the /E start, or the default open).
inline const wxString kProducePrefix = kHidden;
inline const wxString kSharedPrefix = kDirectOpen;
inline const wxString kDefaultPrefix = wxT("A");

inline bool Is(const wxString& mode, const wxString& text)
{
    return mode.CmpNoCase(text) == 0;
}
inline bool IsDirectOpen(const wxString& mode)
{
    return Is(mode, kDirectOpen) || Is(mode, kOpenRecording);
}
// Modes of an unattended start: no splash, no placement, no welcome dialog.
inline bool IsUnattended(const wxString& mode)
{
    return Is(mode, kWatch) || IsDirectOpen(mode);
}

} // namespace StartupModes
