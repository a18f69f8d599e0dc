#pragma once
// Which page a player may open when its video ends: a web page on this computer (one of
// five page extensions) that exists, an address on the web that names an .html page, or
// the stand-in text for no page of the user's, which opens the program's own page from
// the work folder.
#include <wx/string.h>

#include "document/output/PlayerPageFiles.h" // DefaultClosingPagePath

enum class ClosingPageProblem {
    None,
    NotAPage,    // a file of another kind
    Missing,     // the file is not there (path says which)
    WebNotHtml,  // an address that names no .html page
};

struct ClosingPageVerdict {
    ClosingPageProblem problem = ClosingPageProblem::None;
    wxString path; // the file that was looked for
};

// text as the user gave it; noPageText is the stand-in for no page of the user's.
ClosingPageVerdict CheckClosingPage(const wxString& text, const wxString& noPageText, const wxString& workFolder);
