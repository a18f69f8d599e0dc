#include "ui/wizards/core/ClosingPageCheck.h"

#include <algorithm>
#include <array>

#include <wx/filename.h>

#include "document/output/PlayerPageFiles.h"

namespace {

// The first is the only kind an address on the web may name.
constexpr std::array<const char*, 5> kPageExtensions = {"html", "htm", "xhtml", "shtml", "php"};

// The extension of an address's path, without its query or fragment.
wxString AddressExtension(const wxString& address)
{
    // Cutting the query and fragment first keeps their dots and slashes out of the search:
    // "page.html?v=1.2" gives "html", not "2".
    const wxString path = address.BeforeFirst('?').BeforeFirst('#');
    const wxString last = path.AfterLast('/');
    // AfterLast returns the whole string when there is no dot, so without this test a path ending
    // in "html" would pass as an .html page.
    return last.Contains('.') ? last.AfterLast('.').Lower() : wxString();
}

} // namespace

ClosingPageVerdict CheckClosingPage(const wxString& text, const wxString& noPageText, const wxString& workFolder)
{
    if (IsWebAddress(text)) {
        if (AddressExtension(text) != kPageExtensions[0])
            return {ClosingPageProblem::WebNotHtml, text};
        return {};
    }
    if (text == noPageText) {
        const wxString own = DefaultClosingPagePath(workFolder);
        return wxFileName::FileExists(own) ? ClosingPageVerdict{} : ClosingPageVerdict{ClosingPageProblem::Missing, own};
    }
    const wxString extension = wxFileName(text).GetExt().Lower();
    // The kind is tested before existence, so a missing file of another kind is reported as
    // NotAPage.
    if (std::find(kPageExtensions.begin(), kPageExtensions.end(), extension) == kPageExtensions.end())
        return {ClosingPageProblem::NotAPage, text};
    if (!wxFileName::FileExists(text))
        return {ClosingPageProblem::Missing, text};
    return {};
}
