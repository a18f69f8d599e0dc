/*
 * Shows a player page in a web view and writes it anew when its size or content is marked as
 * changed. Callers save pictures, call Start and then PlacePlayer for each new size; these only
 * set a dirty flag or write picture files. The timer does the rest: it writes and loads the page
 * once the flag is set and the page before it has reported ready. Settings, template and layout
 * are held by reference, so they must outlive the frame, and changes to them show with the next
 * page.
 */
#include "ui/dialogs/PlayerPreviewFrame.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/filename.h>
#include <wx/imagpng.h>
#include <wx/utils.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "ui/toolkit/controls/LocalPageView.h"
#include "ui/dialogs/core/PlayerPreviewFile.h"

#if FW_HAVE_WEBVIEW
#include <wx/webview.h>
#endif

namespace {

constexpr int kPreviewIntervalMs = 350;
const char* const kVideoPictureName = "video.png";
const char* const kSecondPictureName = "second.png";

// An empty path stands for a file that was never saved.
void RemoveIfWritten(const wxString& path)
{
    if (!path.empty() && wxFileExists(path))
        wxRemoveFile(path);
}

} // namespace

PlayerPreviewFrame::PlayerPreviewFrame(wxWindow* parent, wxWindowID id, const ProductionSettings& settings,
                                       const PlayerLayoutTemplate& layoutTemplate, const OutputSizeLayout& layout)
    : wxPanel(parent, id), m_settings(settings), m_template(layoutTemplate), m_layout(layout), m_timer(this)
{
    // Needed by the buffered paint DC in OnPaint, which fills the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A folder of its own: neither another program nor a preview that is still being
    // closed removes the files this one shows.
    static int previews = 0;
    // The second preview of process 1234 gets player-preview-1234-2/.
    m_folder = GetCacheFolder() + wxString::Format("player-preview-%lu-%d/", wxGetProcessId(), ++previews);
    CreateFolderPath(m_folder);
    Bind(wxEVT_PAINT, &PlayerPreviewFrame::OnPaint, this);
    Bind(wxEVT_TIMER, &PlayerPreviewFrame::OnTimer, this);
    // Skip lets the panel's own size handling run as well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        CentrePlayer();
        Refresh();
        event.Skip();
    });
}

PlayerPreviewFrame::~PlayerPreviewFrame()
{
    m_timer.Stop();
    RemoveIfWritten(m_videoImagePath);
    RemoveIfWritten(m_secondImagePath);
    RemoveIfWritten(m_pagePath);
    wxFileName::Rmdir(m_folder); // only when nothing else is left in it
}

// PlacePlayer sets the dirty flag and m_ready starts as true, so the first timer tick already
// writes a page. Without a web view the timer still runs, but its handler returns at once.
bool PlayerPreviewFrame::Start()
{
#if FW_HAVE_WEBVIEW
    // The path is read when the view asks for it, since it is set only further down.
    if (m_settings.general.embeddedPlayer)
        m_webView = CreateLocalPageView(this, [this] { return m_pagePath; });
    if (m_webView) {
        m_webView->AddScriptMessageHandler(kPlayerPreviewChannel);
        m_webView->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &PlayerPreviewFrame::OnScriptMessage, this);
        m_pagePath = m_folder + kDefaultPreviewPage;
    }
#endif
    PlacePlayer(m_layout.totalWidth, m_layout.totalHeight);
    m_timer.Start(kPreviewIntervalMs);
    return m_webView != nullptr;
}

void PlayerPreviewFrame::PlacePlayer(int width, int height)
{
    if (!m_webView)
        return;
    // In this mode the size is raised to a minimum: the height has to hold the smallest area at
    // the video's aspect plus the player bar. The cast keeps the fraction, so 640 x 360 gives 1.78
    // and not 1; a video height of 0 gives 0 instead of a division by zero.
    if (PlayerControlsMode(m_settings.playerPage) == 2) {
        const double aspect = m_layout.videoHeight > 0 ? double(m_layout.videoWidth) / m_layout.videoHeight : 0.0;
        width = std::max(width, OutputSizeMath::MinPreviewWidth);
        height = std::max(height, OutputSizeMath::Trunc(OutputSizeMath::HeightForAspect(
                                      OutputSizeMath::MinimumAreaWidth, aspect) + PlayerBarHeight(&m_settings)));
    }
    m_playerSize = {width, height};
    CentrePlayer();
    MarkDirty();
}

void PlayerPreviewFrame::CentrePlayer()
{
    if (!m_webView)
        return;
    // A player larger than the frame gets a negative offset and is cut evenly: 600 in a client
    // width of 400 starts at -100.
    const wxSize client = GetClientSize();
    m_webView->SetSize((client.x - m_playerSize.width) / 2, (client.y - m_playerSize.height) / 2,
                       m_playerSize.width, m_playerSize.height);
}

// Remembers the size of the file on disk, which WritePreview compares with the layout. Saving does
// not set the dirty flag, so a page already written needs MarkDirty to show the new picture.
bool PlayerPreviewFrame::SaveVideoImage(const wxImage& image)
{
    m_videoImageSize = {image.GetWidth(), image.GetHeight()};
    return SavePicture(image, kVideoPictureName, &m_videoImageCopy, &m_videoImagePath);
}

bool PlayerPreviewFrame::SaveSecondImage(const wxImage& image)
{
    m_secondImageSize = {image.GetWidth(), image.GetHeight()};
    return SavePicture(image, kSecondPictureName, &m_secondImageCopy, &m_secondImagePath);
}

// Writes the picture as PNG into the preview's folder. copy receives the unscaled original;
// WritePreview passes null there so that a scaled picture never replaces it.
bool PlayerPreviewFrame::SavePicture(const wxImage& image, const wxString& name, wxImage* copy, wxString* path)
{
    if (!image.IsOk())
        return false;
    // PNG files cannot be saved without this handler; wxImage takes ownership of it, so it is
    // added only once.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    if (copy)
        *copy = image.Copy();
    *path = m_folder + name;
    RemoveIfWritten(*path);
    return image.SaveFile(*path, wxBITMAP_TYPE_PNG);
}

// An invalid picture or an empty target size gives the picture back unscaled, as Scale needs
// positive sizes.
wxImage PlayerPreviewFrame::ScaledTo(const wxImage& image, FrameSize size)
{
    if (!image.IsOk() || size.width <= 0 || size.height <= 0)
        return image;
    return image.Scale(size.width, size.height, wxIMAGE_QUALITY_BICUBIC);
}

// Changes made while a page is loading stay in the dirty flag and go together into one later page.
void PlayerPreviewFrame::OnTimer(wxTimerEvent&)
{
    if (!m_webView || !m_dirty || !m_ready)
        return;
    WritePreview();
}

void PlayerPreviewFrame::WritePreview()
{
    // Scales from the kept original each time, so repeated size changes do not add up losses. An
    // 800 x 600 picture in a 400 x 300 area is written once at 400 x 300 and left alone until the
    // area changes.
    if (m_videoImageCopy.IsOk() && m_layout.Video() != m_videoImageSize) {
        m_videoImageSize = m_layout.Video();
        SavePicture(ScaledTo(m_videoImageCopy, m_videoImageSize), kVideoPictureName, nullptr, &m_videoImagePath);
    }
    if (m_secondImageCopy.IsOk() && m_layout.Second() != m_secondImageSize) {
        m_secondImageSize = m_layout.Second();
        SavePicture(ScaledTo(m_secondImageCopy, m_secondImageSize), kSecondPictureName, nullptr, &m_secondImagePath);
    }
    PlayerPreviewRequest request;
    request.settings = &m_settings;
    request.playerTemplate = &m_template;
    request.controlSize = m_playerSize;
    request.folder = m_folder;
    request.title = m_template.name;
    request.width = m_layout.videoWidth;
    request.height = m_layout.videoHeight;
    request.sideWidth = m_layout.secondWidth;
    request.sideHeight = m_layout.secondHeight;
    if (m_videoImageCopy.IsOk())
        request.pictures.videoFile = kVideoPictureName;
    // A template with secondStream set gets no second picture, even if one was saved.
    if (m_secondImageCopy.IsOk() && !m_template.secondStream)
        request.pictures.secondFile = kSecondPictureName;
    // The dirty flag stays set here, so the next tick tries again.
    if (ProducePreviewFile(request) != m_pagePath)
        return;
    // Cleared before loading, so that a ready message caused by the load is not overwritten.
    m_ready = false;
    m_dirty = false;
    LoadLocalPage(*m_webView, m_pagePath);
}

void PlayerPreviewFrame::OnScriptMessage(wxWebViewEvent& event)
{
#if FW_HAVE_WEBVIEW
    const auto command = ParsePlayerPreviewCommand(event.GetString());
    if (!command)
        return;
    // Any parsed command other than Ready is taken as a report of the video area's size.
    if (command->kind == PlayerPreviewCommand::Ready)
        m_ready = true;
    else
        m_reportedVideoArea = command->size;
#else
    (void)event;
#endif
}

void PlayerPreviewFrame::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(wxColour(96, 96, 96)));
    dc.Clear();
    dc.SetBrush(wxBrush(wxColour(112, 112, 112), wxBRUSHSTYLE_CROSSDIAG_HATCH));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(GetClientRect());
}
