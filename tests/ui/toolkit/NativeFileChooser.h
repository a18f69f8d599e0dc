#pragma once
// The native file chooser a file dialog shows, as a user sees it: where its file-type
// box and its accept button are, the name typed and the type chosen. The toolkit does
// not list these dialogs among its windows, so they are found through the chooser.
#include <functional>
#include <optional>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/uiaction.h>

struct FileChooserView {
    wxRect typeBox;      // on the screen
    wxRect acceptButton; // on the screen
    wxString name;       // the file name as typed so far
    int filterIndex = -1; // the type chosen, from 0
};

// The file chooser dialog shown now; nothing while none is.
std::optional<FileChooserView> ShownFileChooser();

// A step on the chooser in front; false to be run again at the next tick.
using FileChooserStep = std::function<bool(const FileChooserView&, wxUIActionSimulator&)>;
// Runs action while steps drive the chooser it opens, 0.4 s apart; a chooser still
// open 20 s later is cancelled rather than left waiting. True when every step ran.
bool RunFileChooserSteps(const std::function<void()>& action, const std::vector<FileChooserStep>& steps);
