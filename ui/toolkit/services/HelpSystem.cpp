/*
 * Turns a help context id into a page of the help folder and hands its file URL to the opener.
 */
#include "ui/toolkit/services/HelpSystem.h"

#include <wx/filename.h>
#include <wx/utils.h>

#include "platform/files/PathHelpers.h"

HelpSystem::HelpSystem(const wxString& helpFolder, PageOpener open)
    : m_folder(WithTrailingSeparator(helpFolder)), m_open(std::move(open))
{
}

wxString HelpSystem::PageOf(int id) const
{
    // Id 42 gives "42.html"; the disk is checked at each call, so pages may be added later.
    const wxString own = m_folder + wxString::Format("%d.html", id);
    return FileExists(own) ? own : m_folder + "index.html";
}

bool HelpSystem::ShowContext(int id) const
{
    return m_open(wxFileName::FileNameToURL(wxFileName(PageOf(id))));
}

bool HelpSystem::OpenInBrowser(const wxString& url)
{
    return wxLaunchDefaultBrowser(url);
}
