/*
 * Lays a video window and its replacement button over a pane and tells the timeline model where to
 * show the video. Showing or asking for either window goes through MakeWindows, which also hands
 * over a kept frame and gives the model the window handle. Size changes run from Relayout to
 * FitToVideo, whose rectangle ends in the model. CanShowVideo chooses between window and button
 * and also which box is used.
 */
#include "playback/view/VideoDisplaySurface.h"

#include <algorithm>
#include <array>

#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/preview/PreviewLayout.h"
#include "playback/renderer/RendererBase.h"
#include "playback/preview/VideoBoxFit.h"
#include "resources/StringTable.h"
#include "ui/hosts/PreviewPaneHost.h"

namespace {

constexpr int kStrNoVideo = 410701;
const std::array<wxSize, VideoDisplaySurface::kPresetCount> kPresets{{{320, 240}, {480, 360}, {640, 480}}};

} // namespace

wxSize VideoDisplaySurface::PresetSize(int index)
{
    // An index outside 0 to 2 falls back to the first preset, so -1 and 3 both give 320 by 240.
    return index >= 0 && index < kPresetCount ? kPresets[static_cast<size_t>(index)] : kPresets[0];
}

VideoDisplaySurface::VideoDisplaySurface(wxWindow& owner) : m_owner(owner) {}

VideoDisplaySurface::~VideoDisplaySurface()
{
    // Both windows are made together, so m_video alone tells whether the pair exists. The owner
    // must still be alive here, since it destroys its children itself and would leave these
    // pointers dangling.
    if (m_video) {
        m_overlay->Destroy();
        m_video->Destroy();
    }
}

void VideoDisplaySurface::MakeWindows()
{
    if (m_video)
        return;
    m_video = new VideoPreviewWindow(&m_owner);
    m_overlay = new wxButton(&m_owner, wxID_ANY, LoadResourceString(kStrNoVideo));
    m_video->Hide();
    m_overlay->Hide();
    // Hands over the newest frame that came before the window existed; later ones go straight to
    // the window.
    if (m_keptFrame)
        m_video->ShowFrame(m_keptTime, std::move(m_keptFrame));
    m_keptFrame.reset();
    GiveModelVideoOwner();
}

void VideoDisplaySurface::GiveModelVideoOwner()
{
    // Model and window may come in either order. MakeWindows and SetModel both call this, and
    // whichever completes the pair sets the owner.
    if (m_model && m_video)
        m_model->SetVideoOwner(m_video->GetHandle());
}

void VideoDisplaySurface::ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame)
{
    if (m_video) {
        m_video->ShowFrame(time, std::move(frame));
        return;
    }
    m_keptTime = time;
    m_keptFrame = std::move(frame);
}

void VideoDisplaySurface::ClearFrame()
{
    if (m_video)
        m_video->ClearFrame();
    // Without this a frame cleared early would reappear once the window is made.
    m_keptFrame.reset();
}

VideoPreviewWindow& VideoDisplaySurface::VideoWindow()
{
    MakeWindows();
    return *m_video;
}

wxButton& VideoDisplaySurface::OverlayButton()
{
    MakeWindows();
    return *m_overlay;
}

void VideoDisplaySurface::Attach()
{
    if (wxWindow* control = m_owner.FindWindow(VideoControlId()))
        control->Hide();
    // Hidden until a project is bound; whether the user had it shown is kept.
    Show(false, false);
    const wxSize box = BoxSize();
    SetSourceSize(box.x, box.y);
}

void VideoDisplaySurface::SetModel(TimelineModel* model)
{
    m_model = model;
    // The old rectangle belonged to the previous model. No layout runs here, so FittedRect stays
    // empty until the next FitToVideo that succeeds.
    m_fitted.reset();
    GiveModelVideoOwner();
}

bool VideoDisplaySurface::CanShowVideo() const
{
    const RendererSurface* renderer = m_model ? m_model->GetRenderer() : nullptr;
    // A renderer that shows only the second video has nothing to show without one.
    return renderer && !(renderer->unavailable && m_model->GetStreamEnd(StreamSecondVideo) <= 0);
}

wxSize VideoDisplaySurface::BoxSize() const
{
    // With a model that cannot show video the box is the button's band: a pane 500 wide gives 500
    // by 100. Without a model the preset applies.
    if (!CanShowVideo() && m_model)
        return {m_owner.GetClientSize().x, kBandHeight};
    const PreviewLayout* layout = m_host ? m_host->GetPreviewLayout() : nullptr;
    return PresetSize(layout ? layout->previewSizeIndex : 0);
}

void VideoDisplaySurface::Relayout()
{
    if (m_video && CanShowVideo())
        m_video->SetSize(m_owner.GetClientSize());
    FitToVideo();
}

void VideoDisplaySurface::FitToVideo()
{
    auto* renderer = m_model ? dynamic_cast<RendererBase*>(m_model->GetRenderer()) : nullptr;
    if (!renderer)
        return;
    // The video size of the project: its largest main video, else its second video,
    // else its frame size, so a project without a second video still gets its place.
    int width = 0, height = 0, bits = 0;
    double rate = 0.0;
    renderer->GetVideoSize(&width, &height, &rate, &bits);
    const wxSize box = BoxSize();
    const std::optional<VideoRect> fitted = FitVideoInBox(box.x, box.y, width, height);
    // The previous rectangle stays in force when there is nothing to fit.
    if (!fitted)
        return;
    // The band is cut from the bottom: in a pane 300 high the window gets 200 and the button moves
    // to y 200. Below a height of 100 both values stop at 0.
    if (m_video && !CanShowVideo()) {
        const wxSize client = m_owner.GetClientSize();
        m_video->SetSize(0, 0, client.x, std::max(client.y - kBandHeight, 0));
        m_overlay->Move(m_overlay->GetPosition().x, std::max(client.y - kBandHeight, 0));
    }
    m_fitted = fitted;
    m_model->SetVideoWindowRect({fitted->left, fitted->top, fitted->Width(), fitted->Height()});
}

// The numbers are not used here, because FitToVideo asks the renderer itself; an override may use
// them.
void VideoDisplaySurface::SetSourceSize(int, int)
{
    Relayout();
}

void VideoDisplaySurface::ShowVideoOrButton()
{
    const bool video = CanShowVideo();
    MakeWindows();
    m_overlay->Show(!video);
    m_video->Show(video);
}

bool VideoDisplaySurface::Show(bool show, bool)
{
    if (!show) {
        // Hiding never makes the windows, so the call from Attach costs nothing on a new surface.
        if (m_video) {
            m_overlay->Hide();
            m_video->Hide();
        }
        return false;
    }
    ShowVideoOrButton();
    return true;
}
