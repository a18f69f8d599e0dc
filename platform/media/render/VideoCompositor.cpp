/*
 * Walks a group's tree of layers and draws it onto one Canvas, staying with a decoded picture as
 * long as it can. DrawLayer looks for a running transition, DrawContent descends into
 * compositions, and DrawTrack ends at a source reader. The first call of Canvas::Pixels turns the
 * picture into RGB, and from then on the decoded shortcuts are closed for that render. m_error and
 * m_frameRate are set up by Render and shared by the methods below it, so one compositor renders
 * one picture at a time.
 */
#include "platform/media/render/VideoCompositor.h"

#include <cstring>

#include "platform/media/edit/EditTimes.h"
#include "platform/media/edit/EditTrack.h"
#include "platform/media/render/DecodedDissolve.h"
#include "platform/media/render/TransitionPainter.h"

RgbFrame& VideoCompositor::Canvas::Pixels()
{
    // A scratch canvas comes with its frame set, so its null picture is not touched here. For the
    // group's picture the pointer is fetched once and reused.
    if (!frame)
        frame = &picture->Canvas(width, height);
    return *frame;
}

void VideoCompositor::MakeReady(Canvas& canvas)
{
    if (!canvas.ready) {
        canvas.Pixels().Fill(kBackground);
        canvas.ready = true;
    }
}

RgbFrame& VideoCompositor::Scratch(size_t index)
{
    if (m_scratch.size() <= index)
        m_scratch.resize(index + 1);
    return m_scratch[index];
}

HResult VideoCompositor::Render(const EditGroup& group, int groupIndex, int64_t time, VideoPicture& out,
                                wxString& error)
{
    m_error.clear();
    m_frameRate = group.OutputFrameRate();
    // Without this, a picture kept by the previous render would still count as decoded and be
    // taken for what lies below.
    out.Drop();
    Canvas canvas{&out, nullptr, group.Width(), group.Height(), false};
    const HResult result = DrawLayer(group, "g" + std::to_string(groupIndex), group.FrameStartAt(time), canvas, 0);
    // Runs after a failure as well, so a canvas on which no picture covered the frame or called
    // for a background still turns black.
    MakeReady(canvas);
    error = m_error;
    return result;
}

HResult VideoCompositor::Render(const EditGroup& group, int groupIndex, int64_t time, RgbFrame& out, wxString& error)
{
    const HResult result = Render(group, groupIndex, time, m_direct, error);
    // The swap inside leaves the caller's old pixel storage in m_direct, where the next render can
    // reuse it.
    m_direct.TakeRgb(out);
    return result;
}

HResult VideoCompositor::DrawLayer(const EditLayer& layer, const std::string& key, int64_t time, Canvas& canvas,
                                   int depth)
{
    const std::optional<EditTransition> transition = TransitionOnGridAt(layer, time);
    if (!transition)
        return DrawContent(layer, key, time, canvas, depth);
    if (transition->type == TransitionType::CrossFade)
        if (const std::optional<HResult> mixed = DissolveOverDecoded(layer, key, time, *transition, canvas))
            return *mixed;

    // A: what lies below; B: the same with this layer drawn over it.
    MakeReady(canvas);
    RgbFrame& below = canvas.Pixels();
    // Each depth owns scratch frames 2 × depth and 2 × depth + 1. The content is drawn with depth
    // + 1, so a transition nested in it uses 2 and 3 while 0 and 1 are still in use here.
    RgbFrame& incoming = Scratch(2 * static_cast<size_t>(depth));
    incoming = below;
    Canvas over{nullptr, &incoming, incoming.Width(), incoming.Height(), true};
    const HResult result = DrawContent(layer, key, time, over, depth + 1);
    if (Failed(result))
        return result;
    RgbFrame& mixed = Scratch(2 * static_cast<size_t>(depth) + 1);
    PaintTransition(transition->type, transition->ProgressAt(time), below, incoming, mixed);
    // Puts the result into the canvas without copying pixels; canvas.frame stays valid because
    // only the contents change places.
    std::swap(below, mixed);
    return S_OK;
}

std::optional<EditTransition> VideoCompositor::TransitionOnGridAt(const EditLayer& layer, int64_t time) const
{
    for (const EditTransition& transition : layer.Transitions()) {
        // The snapped copy is what gets returned, so ProgressAt measures progress over the same
        // span that Contains tested.
        const EditTransition onGrid{transition.type, SnapToFrame(transition.start, m_frameRate),
                                    SnapToFrame(transition.stop, m_frameRate)};
        if (onGrid.Contains(time))
            return onGrid;
    }
    return std::nullopt;
}

HResult VideoCompositor::DrawContent(const EditLayer& layer, const std::string& key, int64_t time, Canvas& canvas,
                                     int depth)
{
    if (const EditTrack* track = layer.AsTrack())
        return DrawTrack(*track, key, time, canvas);
    const EditComposition& composition = *layer.AsComposition();
    // Ascending priority puts later layers on top, and the first failure ends the drawing. The key
    // grows by one step per level: "g0/2/1" is layer 1 of the composition at priority 2 in group
    // 0.
    for (int priority = 0; priority < composition.LayerCount(); ++priority) {
        const HResult result =
            DrawLayer(*composition.Layer(priority), key + '/' + std::to_string(priority), time, canvas, depth);
        if (Failed(result))
            return result;
    }
    return S_OK;
}

std::optional<HResult> VideoCompositor::DissolveOverDecoded(const EditLayer& layer, const std::string& key,
                                                            int64_t time, const EditTransition& transition,
                                                            Canvas& canvas)
{
    const AVFrame* below = canvas.picture && !canvas.frame ? canvas.picture->Decoded() : nullptr;
    const EditTrack* track = layer.AsTrack();
    if (!below || !track)
        return std::nullopt;
    const EditSource* source = nullptr;
    VideoSourceReader* reader = ReaderAt(*track, key, time, source);
    const AVFrame* incoming =
        reader ? reader->WholePictureAt(source->MediaTimeAt(time), source->Stretch(), canvas.width, canvas.height)
               : nullptr;
    // Returning nothing sends DrawLayer down the RGB path. A reader that failed to open ends up
    // here too, and DrawTrack then reports the failure.
    if (!incoming || !CanDissolveDecoded(*below, *incoming))
        return std::nullopt;
    AvFramePtr mixed;
    if (const HResult result = DissolveDecoded(*below, *incoming, transition.ProgressAt(time), m_mixedPictures, mixed); Failed(result))
        return result;
    // below points into this picture's own frame, which Keep releases first, so the mix has to be
    // finished before this call.
    return canvas.picture->Keep(*mixed);
}

VideoSourceReader* VideoCompositor::ReaderAt(const EditTrack& track, const std::string& key, int64_t time,
                                             const EditSource*& source)
{
    source = track.SourceAt(time);
    if (!source || source->IsBlank())
        return nullptr;
    return m_readers.Video(key, source->MediaName(), m_error);
}

HResult VideoCompositor::DrawTrack(const EditTrack& track, const std::string& key, int64_t time, Canvas& canvas)
{
    const EditSource* source = nullptr;
    VideoSourceReader* reader = ReaderAt(track, key, time, source);
    // A gap or a blank leaves the canvas as it is and counts as success, whereas a null reader for
    // a real source is a failure.
    if (!source || source->IsBlank())
        return S_OK;
    if (!reader)
        return E_FAIL;
    const int64_t mediaTime = source->MediaTimeAt(time);
    if (canvas.CanKeepDecoded()) {
        if (const AVFrame* whole = reader->WholePictureAt(mediaTime, source->Stretch(), canvas.width, canvas.height)) {
            canvas.ready = true;
            return canvas.picture->Keep(*whole);
        }
    }
    // A first picture that covers the whole frame needs no background under it.
    if (!canvas.ready && !reader->CoversFrame(mediaTime, source->Stretch(), canvas.width, canvas.height))
        MakeReady(canvas);
    bool covers = false;
    const HResult result = reader->DrawAt(mediaTime, source->Stretch(), canvas.Pixels(), covers);
    if (Failed(result))
        m_error = reader->ErrorText();
    // ready only ever goes from false to true: a later picture that covers less must not bring the
    // background back over earlier ones.
    canvas.ready = canvas.ready || covers;
    return result;
}
