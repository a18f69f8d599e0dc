/*
 * Shows a local page in a floating frame, or a text naming its path where no web view can be made.
 * ShowPage sets the path, clears the loaded flag and starts the load; the load event then sets the
 * flag.
 */
#include "ui/dialogs/QuestionPreviewWindow.h"

#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"
#include "ui/toolkit/controls/LocalPageView.h"

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

namespace {

constexpr int kStrQuestionPreviewTitle = 29596;
constexpr int kStrNoWebView = 29597;

} // namespace

QuestionPreviewWindow::QuestionPreviewWindow(wxWindow* parent)
    : wxFrame(parent, wxID_ANY, LoadResourceString(kStrQuestionPreviewTitle), wxDefaultPosition, wxSize(560, 420),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT)
{
    SetMinSize(wxSize(240, 160));
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The lambda gives the path current at the time of the call, not the one at creation.
    m_webView = CreateLocalPageView(this, [this] { return m_pagePath; });
    if (m_webView) {
        sizer->Add(m_webView, 1, wxEXPAND);
#if FW_HAVE_WEBVIEW
        m_webView->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) {
            // A load that ends for another path does not count as this page.
            if (wxFileName::URLToFileName(event.GetURL()).GetFullPath() == m_pagePath)
                m_loaded = true;
        });
#endif
    } else {
        m_noViewText = new wxStaticText(this, wxID_ANY, wxEmptyString);
        sizer->Add(m_noViewText, 1, wxEXPAND | wxALL, 12);
    }
    SetSizer(sizer);
}

void QuestionPreviewWindow::ShowPage(const wxString& path)
{
    m_pagePath = path;
    m_loaded = false;
    if (m_webView) {
        LoadLocalPage(*m_webView, path);
    } else {
        m_noViewText->SetLabel(wxString::Format(LoadResourceString(kStrNoWebView), path));
        // Takes off the 12 pixel border on both sides: a client width of 560 leaves 536.
        m_noViewText->Wrap(GetClientSize().x - 24);
    }
    Show();
    Raise();
}
