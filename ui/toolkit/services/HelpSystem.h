#pragma once
// The editor's help: pages of the shipped help folder, one per help context id
// ("<id>.html"), the contents page for ids without a page of their own. Pages open
// in the desktop's browser.
#include <functional>

#include <wx/string.h>

class HelpSystem {
public:
    // Shows a page by its file URL; false when it could not.
    using PageOpener = std::function<bool(const wxString& url)>;

    // The context of the application's own help command.
    static constexpr int kApplicationContext = 10000280;

    explicit HelpSystem(const wxString& helpFolder, PageOpener open = OpenInBrowser);

    // The page file of id: its own page when there is one, else the contents page.
    wxString PageOf(int id) const;
    bool ShowContext(int id) const;

    static bool OpenInBrowser(const wxString& url);

private:
    wxString m_folder;
    PageOpener m_open;
};
