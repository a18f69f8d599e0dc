/*
 * Builds a web view held to one local page by turning each navigation's address into a file path
 * and comparing it with the path the callback gives.
 */
#include "ui/toolkit/controls/LocalPageView.h"

#include <wx/filename.h>

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

wxWebView* CreateLocalPageView(wxWindow* parent, AllowedPage allowedPage)
{
#if FW_HAVE_WEBVIEW
    if (!wxWebView::IsBackendAvailable(wxWebViewBackendDefault))
        return nullptr;
    wxWebView* view = wxWebView::New(parent, wxID_ANY);
    if (!view)
        return nullptr;
    view->EnableContextMenu(false);
    view->Bind(wxEVT_WEBVIEW_NAVIGATING, [allowedPage = std::move(allowedPage)](wxWebViewEvent& event) {
        // A load started by LoadLocalPage is checked here too, so allowedPage must already return
        // that path, spelled exactly as GetFullPath gives it.
        if (wxFileName::URLToFileName(event.GetURL()).GetFullPath() != allowedPage())
            event.Veto();
    });
    view->Bind(wxEVT_WEBVIEW_NEWWINDOW, [](wxWebViewEvent&) {});
    return view;
#else
    (void)parent;
    (void)allowedPage;
    return nullptr;
#endif
}

void LoadLocalPage(wxWebView& view, const wxString& path)
{
#if FW_HAVE_WEBVIEW
    view.LoadURL(wxFileName::FileNameToURL(path));
#else
    (void)view;
    (void)path;
#endif
}
