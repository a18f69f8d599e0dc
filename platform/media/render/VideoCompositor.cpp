#include "platform/media/render/VideoCompositor.h"

#include <cstring>

#include "platform/media/edit/EditTimes.h"
#include "platform/media/edit/EditTrack.h"
#include "platform/media/render/TransitionPainter.h"

namespace {
void MakeReady(RgbFrame& frame, bool& ready)
{
    if (!ready) {
        frame.Fill(VideoCompositor::kBackground);
        ready = true;
    }
}
} // namespace

RgbFrame& VideoCompositor::Scratch(size_t index)
{
    if (m_scratch.size() <= index)
        m_scratch.resize(index + 1);
    return m_scratch[index];
}

HResult VideoCompositor::Render(const EditGroup& group, int groupIndex, int64_t time, RgbFrame& out, wxString& error)
{
    m_error.clear();
    m_frameRate = group.OutputFrameRate();
    out.Allocate(group.Width(), group.Height());
    Canvas canvas{out, false};
    const HResult result = DrawLayer(group, "g" + std::to_string(groupIndex), group.FixTime(time), canvas, 0);
    MakeReady(out, canvas.ready);
    error = m_error;
    return result;
}

HResult VideoCompositor::DrawLayer(const EditLayer& layer, const std::string& key, int64_t time, Canvas& canvas,
                                   int depth)
{
    const std::optional<EditTransition> transition = TransitionOnGridAt(layer, time);
    if (!transition)
        return DrawContent(layer, key, time, canvas, depth);

    // A: what lies below; B: the same with this layer drawn over it.
    MakeReady(canvas.frame, canvas.ready);
    RgbFrame& incoming = Scratch(2 * static_cast<size_t>(depth));
    incoming = canvas.frame;
    Canvas over{incoming, true};
    const HResult result = DrawContent(layer, key, time, over, depth + 1);
    if (Failed(result))
        return result;
    RgbFrame& mixed = Scratch(2 * static_cast<size_t>(depth) + 1);
    PaintTransition(transition->type, transition->ProgressAt(time), canvas.frame, incoming, mixed);
    std::swap(canvas.frame, mixed);
    return S_OK;
}

std::optional<EditTransition> VideoCompositor::TransitionOnGridAt(const EditLayer& layer, int64_t time) const
{
    for (const EditTransition& transition : layer.Transitions()) {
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
    for (int priority = 0; priority < composition.LayerCount(); ++priority) {
        const HResult result =
            DrawLayer(*composition.Layer(priority), key + '/' + std::to_string(priority), time, canvas, depth);
        if (Failed(result))
            return result;
    }
    return S_OK;
}

HResult VideoCompositor::DrawTrack(const EditTrack& track, const std::string& key, int64_t time, Canvas& canvas)
{
    const EditSource* source = track.SourceAt(time);
    if (!source || source->IsBlank())
        return S_OK;
    VideoSourceReader* reader = m_readers.Video(key, source->MediaName(), m_error);
    if (!reader)
        return E_FAIL;
    const int64_t mediaTime = source->MediaTimeAt(time);
    // A first picture that covers the whole frame needs no background under it.
    if (!canvas.ready && !reader->CoversFrame(mediaTime, source->Stretch(), canvas.frame.Width(), canvas.frame.Height()))
        MakeReady(canvas.frame, canvas.ready);
    bool covers = false;
    const HResult result = reader->DrawAt(mediaTime, source->Stretch(), canvas.frame, covers);
    if (Failed(result))
        m_error = reader->ErrorText();
    canvas.ready = canvas.ready || covers;
    return result;
}
