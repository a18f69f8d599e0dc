/*
 * Queues picture requests for clips on two background workers and puts the finished pictures into
 * the clips. A clip's series of positions goes to the thumbnail worker and the single picture of a
 * file to the info worker; both deliver to OnThumbnailReady. A result carries no pointer to the
 * element that asked: the elements present on its arrival are searched for those that take it, so
 * a clip removed in the meantime is simply not found.
 */
#include "ui/timeline/VideoTrackWnd.h"

#include "model/TimeValues.h"
#include "playback/thumbnails/ThumbnailPicture.h"
#include "playback/view/FrameImage.h"
#include "ui/timeline/WxElementPainter.h"
#include "ui/timeline/WxThumbnailPicture.h"
#include "ui/timeline/core/tracks/ClipThumbnails.h"

namespace {

// Stands for a picture a file could not give: 4 by 3 in the empty-frame colour.
wxImage BlankFrame(TrackColour colour)
{
    wxImage image(4, 3);
    const wxColour wx = WxElementPainter::ToWx(colour);
    image.SetRGB(wxRect(0, 0, 4, 3), wx.Red(), wx.Green(), wx.Blue());
    return image;
}

} // namespace

VideoTrackWnd::VideoTrackWnd(wxWindow* parent, TrackListener* listener, TimeScale* timeScale,
                             const wxString& caption, int height, const WorkerFactory& makeThumbnailWorker)
    : ClipTrackWnd(parent, listener, timeScale, caption, height),
      m_infoWorker(std::make_unique<MediaInfoWorker>()),
      m_thumbnailWorker(makeThumbnailWorker())
{
    // Results come back on the UI thread, and only while the workers (and so this
    // window) exist.
    auto deliver = [this](std::unique_ptr<MediaInfoRequest> request) { OnThumbnailReady(std::move(request)); };
    m_infoWorker->SetResultHandler(deliver);
    m_thumbnailWorker->SetResultHandler(deliver);
}

VideoTrackWnd::~VideoTrackWnd()
{
    // The result handlers hold this window's pointer, so both workers go first, while the window's
    // other members still exist.
    m_thumbnailWorker.reset();
    m_infoWorker.reset();
}

void VideoTrackWnd::StopWorkers()
{
    m_infoWorker->Stop();
    m_thumbnailWorker->Stop();
}

void VideoTrackWnd::RequestClipThumbnails(TrackElement& element)
{
    if (!element.ElementIsKindOf(TypeIdThumbnailClip))
        return;
    auto& clip = static_cast<ThumbnailClipElement&>(element);
    const wxString path = clip_thumbnails::MediaPath(clip);
    const int reference = clip.GetItemHandle().GetReference();
    for (const int32_t positionMs : clip_thumbnails::PlanRequests(clip))
        m_thumbnailWorker->Enqueue(path, positionMs, reference, 0);
}

void VideoTrackWnd::RequestElementThumbnail(TrackElement& element)
{
    // Time 0 and -1 stand where a clip request passes its position and the clip's reference, so
    // this request is not bound to one clip.
    if (element.ElementIsKindOf(TypeIdThumbnailClip))
        m_infoWorker->Enqueue(clip_thumbnails::MediaPath(static_cast<ItemElement&>(element)), 0, -1, 0);
}

wxImage VideoTrackWnd::ThumbnailImage(const RgbFrame* picture) const
{
    if (picture == nullptr || picture->Empty())
        return BlankFrame(GetTrackPalette().emptyFrame);
    // A clip keeps its pictures as long as it lives: at most thumbnail size each.
    return ImageOfFrame(thumbnail::ShrunkToFit(*picture, MediaInfoWorker::kCacheWidth, MediaInfoWorker::kCacheHeight));
}

void VideoTrackWnd::OnThumbnailReady(std::unique_ptr<MediaInfoRequest> request)
{
    // Made once for all takers: copies of a wxImage share their pixels, while each clip gets a
    // picture object with its own scaled bitmap.
    const wxImage image = ThumbnailImage(request->bitmap.get());
    // Widened before multiplying: one hour is 3,600,000 ms, and that times anything above 596 no
    // longer fits in 32 bits.
    const int64_t itemTime = int64_t{request->timeMs} * UnitsPerMillisecond;
    for (int i = 0; i < GetElementCount(); ++i) {
        TrackElement* element = GetElementAt(i);
        // The loop does not stop at the first match, since several clips can show the same file.
        // The cast relies on TakesPicture accepting nothing but thumbnail clips.
        if (clip_thumbnails::TakesPicture(*element, request->path, request->extra, request->timeMs))
            static_cast<ThumbnailClipElement*>(element)->AddThumbnail(std::make_unique<WxThumbnailPicture>(image),
                                                                      itemTime);
    }
}
