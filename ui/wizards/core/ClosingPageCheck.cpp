#include "ui/wizards/core/ClosingPageCheck.h"

#include <algorithm>
#include <array>

#include <wx/filename.h>

#include "document/output/OutputFileNames.h"

namespace {

// The first is the only kind an address on the web may name.
constexpr std::array<const char*, 5> kPageExtensions = {"html", "htm", "xhtml", "shtml", "php"};
constexpr const char* kDefaultPageFolder = "pages";
constexpr const char* kDefaultPageName = "closing.html";

bool IsWebAddress(const wxString& text)
{
    for (const char* marker : OutputNames::kAddressMarkers)
        if (text.Contains(marker))
            return true;
    return false;
}

// The extension of an address's path, without its query or fragment.
wxString AddressExtension(const wxString& address)
{
    const wxString path = address.BeforeFirst('?').BeforeFirst('#');
    const wxString last = path.AfterLast('/');
    return last.Contains('.') ? last.AfterLast('.').Lower() : wxString();
}

} // namespace

wxString DefaultClosingPagePath(const wxString& workFolder)
{
    wxFileName path = wxFileName::DirName(workFolder);
    path.AppendDir(kDefaultPageFolder);
    path.SetFullName(kDefaultPageName);
    return path.GetFullPath();
}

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
    if (std::find(kPageExtensions.begin(), kPageExtensions.end(), extension) == kPageExtensions.end())
        return {ClosingPageProblem::NotAPage, text};
    if (!wxFileName::FileExists(text))
        return {ClosingPageProblem::Missing, text};
    return {};
}
