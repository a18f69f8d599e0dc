#pragma once
// A web view for a page this program wrote into a folder of its own: it shows that
// page and nothing else. Following a link, opening a new window and the context menu
// are refused, so a page can never lead the view to another address.
#include <functional>

#include <wx/string.h>

class wxWebView;
class wxWindow;

// The path of the one page the view may show; asked on every navigation.
using AllowedPage = std::function<wxString()>;

// The view, or null when this build or system has no web view.
wxWebView* CreateLocalPageView(wxWindow* parent, AllowedPage allowedPage);
// Loads the page at path into view.
void LoadLocalPage(wxWebView& view, const wxString& path);
