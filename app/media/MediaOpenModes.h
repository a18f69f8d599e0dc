#pragma once
// How a media file named from outside the window (the command line, a text hand-off,
// the watched folder) is opened: the mode text says whether it goes to the media
// library, whether a private timeline is built from it and produced (with the
// production wizard or unattended), whether the program closes afterwards and whether
// the file is appended to the open project. Modes compare without regard to case.
#include <optional>

#include <wx/string.h>

namespace MediaOpenModes {
// Modes of the watched folder and of unattended starts; the others are those of
// the start-up modes and the text hand-off's prefixes.
inline const wxString kFolder = wxT("F");
inline const wxString kUnattended = wxT("U");
inline const wxString kUnattendedDialog = wxT("UD");
} // namespace MediaOpenModes

struct MediaOpenPlan {
    enum class Then { Nothing, ProductionWizard, UnattendedProduction };

    bool addToLibrary = false;
    bool readMediaInfoFirst = false; // for the queries that follow
    bool privateTimeline = false;
    Then then = Then::Nothing;
    bool closesFrame = false;
    bool appendToProject = true;
};

MediaOpenPlan PlanMediaOpen(const wxString& mode);

struct MediaOpenRequest {
    wxString path;
    wxString mode;
};

// A text hand-off: its first character is the mode, the rest the path. A path that
// does not name an existing file is told to the user; nothing is opened then.
std::optional<MediaOpenRequest> TakeHandOffText(const wxString& text);
