#pragma once
// The result launcher of the program with windows: files open in their default
// application and pages in the browser through the desktop, programs start with an
// argument list (never a shell), and the result popup is a ResultPopupWindow.
#include "document/output/ResultLauncher.h"

class DesktopResultLauncher : public DesktopOpener {
public:
    bool OpenFile(const wxString& path) override;
    bool OpenAddress(const wxString& address) override;
    void ShowPopup(const wxString& content, int width, int height, const std::vector<wxString>& files) override;
};
