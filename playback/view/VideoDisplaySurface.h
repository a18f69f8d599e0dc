#pragma once
// Shows the video of a timeline model inside a pane: a video window laid over the
// pane, the video fitted into a preset box with its aspect ratio kept (never enlarged),
// and, while the renderer cannot show video (it shows only the second video and the
// project has none), a button in a band below instead. The two windows are made the
// first time they are shown or asked for: a surface never shown costs none. Until
// then the surface keeps the newest frame it is given for its video window, and its
// model gets the window as its video owner when the window comes. Panes embed one and
// may override the re-layout, the source size and the show operation. UI thread only.
#include <memory>
#include <optional>

#include <wx/button.h>

#include "playback/preview/VideoFrameTarget.h"
#include "playback/preview/VideoPlacement.h"
#include "playback/view/VideoPreviewWindow.h"

class TimelineModel;
class PreviewPaneHost;

class VideoDisplaySurface : public VideoFrameTarget {
public:
    static constexpr int kBandHeight = 100;
    static constexpr int kStripHeight = 20;
    static constexpr int kPresetCount = 3;
    // The box of the preview size index (0 to 2); the first one without layout values.
    static wxSize PresetSize(int index);

    // owner: the pane the surface lives in (it outlives the surface).
    explicit VideoDisplaySurface(wxWindow& owner);
    ~VideoDisplaySurface() override;
    VideoDisplaySurface(const VideoDisplaySurface&) = delete;
    VideoDisplaySurface& operator=(const VideoDisplaySurface&) = delete;

    // Takes the owner's video control, hides it, shows nothing yet and sets the box to
    // the preset the layout values choose.
    void Attach();
    // The model shown; it gets the video window as its video owner once that is made.
    void SetModel(TimelineModel* model);
    TimelineModel* GetModel() const { return m_model; }
    void SetSettingsSource(PreviewPaneHost* host) { m_host = host; }
    // Whether the model's renderer can show video now.
    bool CanShowVideo() const;

    virtual void Relayout();
    // Fits the renderer's video size into the box and gives the model the rectangle.
    void FitToVideo();
    virtual void SetSourceSize(int width, int height);
    // Shows the video (or the button when there is none) or hides both; false when
    // nothing could be shown.
    virtual bool Show(bool show, bool remember);
    // The owner's control the video window takes the place of.
    virtual int VideoControlId() const = 0;

    VideoPreviewWindow& VideoWindow();
    wxButton& OverlayButton();
    // The rectangle FitToVideo gave the model last.
    std::optional<VideoRect> FittedRect() const { return m_fitted; }

    // VideoFrameTarget: the frames of the video window, kept until it is made.
    void ShowFrame(int64_t time, std::shared_ptr<const RgbFrame> frame) override;
    void ClearFrame() override;

protected:
    // The box the video is fitted into.
    virtual wxSize BoxSize() const;
    // Shows the video window, or the button while the renderer cannot show video.
    void ShowVideoOrButton();
    wxWindow& Owner() { return m_owner; }
    PreviewPaneHost* Host() const { return m_host; }
    // The video window when it has been made, else null.
    VideoPreviewWindow* MadeVideoWindow() const { return m_video; }

private:
    void MakeWindows();
    void GiveModelVideoOwner();

    wxWindow& m_owner;
    VideoPreviewWindow* m_video = nullptr; // children of the owner, null until made
    wxButton* m_overlay = nullptr;
    TimelineModel* m_model = nullptr;
    PreviewPaneHost* m_host = nullptr;
    std::optional<VideoRect> m_fitted;
    // The newest frame given before the video window was made.
    int64_t m_keptTime = -1;
    std::shared_ptr<const RgbFrame> m_keptFrame;
};
