#pragma once
// How the set-up wizard sorts the file it packs: the kind decides which page follows
// the first and what the package runs. Extensions are compared whole (the text after
// the last dot of the file name), without regard to case.
#include <wx/string.h>

enum class SetupSourceKind : int {
    ScreenVideo = 0, // a render-type video written by the screen codec
    OtherVideo = 1,  // the same extension, other coding or unreadable
    PlayerOutput = 2, // a packaged player output with its companion page
    OtherFile = 3,
    ScreenCodecOutput = 4,
};

// Fixed extensions of the wizard (without the dot).
inline const wxString SetupCompanionExtension = wxT("html");
inline const wxString SetupFirstExtraExtension = wxT("txt");
inline const wxString SetupPackageExtension = wxT("fwx");

struct SetupSourceClass {
    bool classified = false; // false: a player output whose companion is missing
    SetupSourceKind kind = SetupSourceKind::OtherFile;
    wxString companion;   // PlayerOutput: the companion page
    wxString firstExtra;  // OtherFile: suggested further files
    wxString secondExtra;
};

SetupSourceClass ClassifySetupSource(const wxString& path);
// The package path suggested for a source: its extension replaced by the package's.
wxString SetupPackagePathFor(const wxString& source);
