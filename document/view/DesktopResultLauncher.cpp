/*
 * Passes files and addresses to the desktop's default programs, returning whether the launch
 * succeeded, and shows results in a popup window.
 */
#include "document/view/DesktopResultLauncher.h"

#include <wx/artprov.h>
#include <wx/utils.h>

#include "document/view/ResultPopupWindow.h"

bool DesktopResultLauncher::OpenFile(const wxString& path) { return wxLaunchDefaultApplication(path); }

bool DesktopResultLauncher::OpenAddress(const wxString& address) { return wxLaunchDefaultBrowser(address); }

void DesktopResultLauncher::ShowPopup(const wxString& content, int width, int height,
                                      const std::vector<wxString>& files)
{
    auto* popup = new ResultPopupWindow();
    // ResultPopupOwner gets the pointer before the window is created; nothing in this method
    // deletes it.
    ResultPopupOwner::Reset(popup);
    popup->Create(width, height, content, files);
    popup->SetPopupIcon(wxArtProvider::GetIcon(wxART_EXECUTABLE_FILE, wxART_FRAME_ICON));
}
