#pragma once
// The player preview of the output size dialog: the player page at the chosen size in
// a web view, with the project's pictures in its areas. The page is written into a
// folder of the user's cache and loaded again, at most every 350 ms, after the size
// changed and the page reported that it finished loading. Without a web view (a build
// without one) the frame is a plain background and the dialog a plain size editor.
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include "ui/dialogs/core/OutputSizeLayout.h"

class ProductionSettings;
class wxWebView;
class wxWebViewEvent;

class PlayerPreviewFrame : public wxPanel {
public:
    PlayerPreviewFrame(wxWindow* parent, wxWindowID id, const ProductionSettings& settings,
                       const PlayerLayoutTemplate& layoutTemplate, const OutputSizeLayout& layout);
    ~PlayerPreviewFrame() override;

    // Creates the web view and starts the timer; false when there is no web view.
    bool Start();
    // Puts the player centred into the frame at that size and asks for a new page.
    void PlacePlayer(int width, int height);
    void MarkDirty() { m_dirty = true; }
    // The project's pictures for the video and the second area.
    bool SaveVideoImage(const wxImage& image);
    bool SaveSecondImage(const wxImage& image);

    // The pictures as they were handed in (before any scaling).
    const wxImage& VideoImage() const { return m_videoImageCopy; }
    const wxImage& SecondImage() const { return m_secondImageCopy; }

    wxWebView* WebView() const { return m_webView; }
    // The video area size the page last reported; 0 x 0 before it did.
    FrameSize ReportedVideoArea() const { return m_reportedVideoArea; }
    // The page finished loading the last preview.
    bool PageReady() const { return m_ready && !m_dirty; }
    const wxString& PagePath() const { return m_pagePath; }

private:
    void OnTimer(wxTimerEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnScriptMessage(wxWebViewEvent& event);
    void WritePreview();
    void CentrePlayer();
    bool SavePicture(const wxImage& image, const wxString& name, wxImage* copy, wxString* path);
    static wxImage ScaledTo(const wxImage& image, FrameSize size);

    const ProductionSettings& m_settings;
    const PlayerLayoutTemplate& m_template;
    const OutputSizeLayout& m_layout;
    wxWebView* m_webView = nullptr;
    wxTimer m_timer;
    wxString m_folder;
    wxString m_videoImagePath;
    wxString m_secondImagePath;
    wxString m_pagePath;
    wxImage m_videoImageCopy;
    wxImage m_secondImageCopy;
    FrameSize m_videoImageSize;
    FrameSize m_secondImageSize;
    FrameSize m_reportedVideoArea;
    FrameSize m_playerSize;
    bool m_dirty = false;
    bool m_ready = true;
};
