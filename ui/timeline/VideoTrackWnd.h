#pragma once
// The base of the two video tracks: their clips show frame pictures, made by two
// background workers (one picture of a file; the picture series of a clip) and handed
// to the clips that show that file on the UI thread. The UI thread never decodes.
#include "playback/thumbnails/MediaInfoWorker.h"
#include "ui/timeline/ClipTrackWnd.h"

#include <functional>
#include <memory>

class VideoTrackWnd : public ClipTrackWnd {
public:
    using WorkerFactory = std::function<std::unique_ptr<MediaInfoWorker>()>;

    VideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale, const wxString& caption,
                  int height, const WorkerFactory& makeThumbnailWorker);
    ~VideoTrackWnd() override;

    // Ends both workers' threads once their current picture is made; later requests
    // are refused. The owner calls it when the window is about to close.
    void StopWorkers();
    // Asks for the clip's first frame and the pictures of the marks inside it that it
    // does not have yet.
    void RequestClipThumbnails(TrackElement& element) override;
    // Asks for one picture of the element's file.
    void RequestElementThumbnail(TrackElement& element) override;

protected:
    // Gives a finished picture to every element that shows it; a request that made no
    // picture gives them a blank frame.
    void OnThumbnailReady(std::unique_ptr<MediaInfoRequest> request);

private:
    // The picture as the clips keep it, or a blank frame for none.
    wxImage ThumbnailImage(const RgbFrame* picture) const;

    std::unique_ptr<MediaInfoWorker> m_infoWorker;
    std::unique_ptr<MediaInfoWorker> m_thumbnailWorker; // destroyed (and joined) first
};
