/*
 * Copies the wanted clips of a project into a private timeline and renders that timeline's picture
 * at time 0. BuildPreviewTimeline has to run before CapturePreviewPicture, which takes whatever
 * the last build left. One model can serve both passes, because each build empties it first. Both
 * passes put a picture source on the main video stream, the one the capture checks.
 */
#include "ui/dialogs/core/PlayerPreviewTimeline.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "model/overlays/CaptionRecord.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"

namespace {

bool CopiedInPass(int stream, const PlayerLayoutTemplate& layoutTemplate, PreviewPass pass)
{
    if (pass == PreviewPass::Second)
        return stream == StreamSecondVideo;
    return stream == StreamMainVideo || (stream == StreamSecondVideo && layoutTemplate.secondStream);
}

} // namespace

void BuildPreviewTimeline(std::unique_ptr<TimelineModel>& preview, const TimelineModel& project,
                          const PlayerLayoutTemplate& layoutTemplate, PreviewPass pass)
{
    // The renderer keeps working on this model, so both are made together and reused by later
    // builds.
    if (!preview) {
        preview = std::make_unique<TimelineModel>(false);
        preview->SetRenderer(std::make_unique<TimelineRenderer>(preview.get(), true, false));
    }
    preview->RemoveAllItems(true);
    preview->ClearCaptions();
    int width = 0;
    int height = 0;
    project.GetFrameSize(&width, &height);
    preview->SetFrameSize(width, height);
    preview->SetFrameRate(project.GetFrameRate());

    // Transitions are left out: they index the project renderer's own transition list,
    // and a single picture never shows one whole.
    std::vector<const TimelineItem*> copied;
    for (const auto& [id, item] : project.GetItemMap())
        if (CopiedInPass(item->stream, layoutTemplate, pass))
            copied.push_back(item);
    // The earliest start becomes time 0: second clips starting at 300 and 500 move to 0 and 200,
    // keeping the gap between them. The Video pass keeps project times, so a gap at its start
    // stays a gap.
    int64_t shift = 0;
    if (pass == PreviewPass::Second && !copied.empty()) {
        shift = std::numeric_limits<int64_t>::max();
        for (const TimelineItem* item : copied)
            shift = std::min(shift, item->start);
    }
    for (const TimelineItem* item : copied) {
        // A copy by value, so the changes below do not reach the project's item.
        TimelineItem copy = *item;
        // The preview opens its own media: the project's decoders stay where they are.
        copy.media.reset();
        // CapturePreviewPicture gives up when the main video stream is empty, so the second video
        // has to move there.
        if (pass == PreviewPass::Second)
            copy.stream = StreamMainVideo;
        copy.start -= shift;
        copy.end -= shift;
        preview->AddItemCopy(copy);
    }
    if (pass == PreviewPass::Video)
        for (int n = 0; n < project.GetCaptionCount(); ++n)
            if (const CaptionRecord* caption = project.GetCaptionAt(n))
                preview->AddCaption(*caption);

    // Reflow and the renderer's update come last, once the items and captions are in place.
    preview->ReflowTimeline({.queueUpdate = false, .refreshFormat = true});
    if (auto* renderer = dynamic_cast<TimelineRenderer*>(preview->GetRenderer())) {
        renderer->SetFrameSize(pass == PreviewPass::Video ? FrameSize{width, height} : FrameSize{}, false);
        renderer->Update(0);
    }
}

bool CapturePreviewPicture(TimelineModel& preview, RgbFrame& frame)
{
    auto* renderer = dynamic_cast<TimelineRenderer*>(preview.GetRenderer());
    if (!renderer || preview.GetItemCount(StreamMainVideo) == 0)
        return false;
    // Rendered into a local frame, so a failure leaves the caller's picture as it was.
    RgbFrame captured;
    if (Failed(renderer->RenderComposedFrame(0, true, captured)) || captured.Empty())
        return false;
    frame = std::move(captured);
    return true;
}
