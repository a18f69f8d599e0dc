#pragma once
// The window that shows an annotation's question as the packaged player shows it: the
// question's page, written into the annotation preview folder, in a web view that
// shows that page alone. One window serves every preview and is raised again for the
// next one. Without a web view it names the page instead.
#include <wx/frame.h>

class wxStaticText;
class wxWebView;

class QuestionPreviewWindow : public wxFrame {
public:
    explicit QuestionPreviewWindow(wxWindow* parent);

    // Shows the page at path and brings the window to the front.
    void ShowPage(const wxString& path);

    wxWebView* WebView() const { return m_webView; }
    const wxString& PagePath() const { return m_pagePath; }
    // The page last asked for finished loading.
    bool PageLoaded() const { return m_loaded; }

private:
    wxWebView* m_webView = nullptr;
    wxStaticText* m_noViewText = nullptr;
    wxString m_pagePath;
    bool m_loaded = false;
};
