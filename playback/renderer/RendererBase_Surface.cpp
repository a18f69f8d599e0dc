// The base's answers to the model's renderer surface.
#include <algorithm>

#include "playback/renderer/ObjectHitLayer.h"
#include "playback/renderer/RendererBase.h"
#include "playback/renderer/RendererTrackHandle.h"
#include "platform/media/render/StretchPlacement.h"

void RendererBase::ScrapRenderGraph()
{
    if (m_engine && !m_engine->IsRunning())
        m_engine->ScrapIt();
}

// The renderer's sections of project and production documents are read and written by
// the renderer-state module; the base has nothing of its own to store.
HResult RendererBase::LoadState(MarkupDocument& /*element*/) { return E_NOTIMPL; }
HResult RendererBase::SaveState(MarkupDocument& /*element*/, int64_t /*spanStart*/, int64_t /*spanEnd*/)
{
    return E_NOTIMPL;
}
// The recorded-change list is rebuilt from the model on every update, so a project
// keeps nothing of it: saving writes an empty section and loading reads none.
HResult RendererBase::LoadRecords(MarkupDocument& /*element*/) { return S_OK; }
HResult RendererBase::SaveRecords(MarkupDocument& /*element*/, int /*flag*/) { return S_OK; }
HResult RendererBase::LoadMediaRecords(MarkupDocument& /*element*/) { return E_NOTIMPL; }
HResult RendererBase::SaveMediaRecords(MarkupDocument& /*element*/) { return E_NOTIMPL; }

HResult RendererBase::ShowVideoWindow(bool /*show*/)
{
    // The video window belongs to the preview, which replaces this answer.
    return E_FAIL;
}

HResult RendererBase::SetVideoWindowOwner(NativeWindowHandle owner)
{
    videoWindowOwner = owner;
    return S_OK;
}

HResult RendererBase::SetVideoWindowRect(const PixelRect& rect)
{
    videoRect = rect;
    return S_OK;
}

int RendererBase::GetStatus()
{
    return m_engine && m_engine->IsRunning() ? 1 : 0;
}

bool RendererBase::Test(int value)
{
    return m_timeline.Group(value) != nullptr;
}

std::shared_ptr<ObjectLayer> RendererBase::QueryObjectLayer()
{
    return std::make_shared<ObjectHitLayer>(overlayObjects, m_shownTime);
}

HResult RendererBase::RefreshSources()
{
    // Decoders reopen on the next render, so changed files are read afresh.
    if (m_engine)
        return m_engine->ScrapIt();
    return S_OK;
}

double RendererBase::GetFrameRate()
{
    const EditGroup* group = MainVideoGroup();
    return group ? group->OutputFrameRate() : 0.0;
}

HResult RendererBase::GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    out->reset();
    EditComposition* composition = MainComposition(trackIndex);
    if (!composition)
        return E_FAIL;
    *out = std::make_shared<RendererTrackHandle>(*composition);
    return S_OK;
}

HResult RendererBase::GetAudioTrack(int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    out->reset();
    EditTrack* track = AudioTrack(trackIndex);
    if (!track)
        return E_FAIL;
    *out = std::make_shared<RendererTrackHandle>(*track);
    return S_OK;
}

void RendererBase::RetimeMediaRecord(ItemVisualProperties& record, int64_t start, int64_t end)
{
    // The keyframes keep their places relative to the record's span.
    const int64_t oldStart = record.firstTime;
    const int64_t oldLength = record.secondTime - record.firstTime;
    const int64_t newLength = end - start;
    const auto map = [&](int64_t time) {
        if (oldLength <= 0)
            return time - oldStart + start;
        return start + static_cast<int64_t>(static_cast<long double>(time - oldStart) * newLength / oldLength);
    };
    for (const auto& keyframe : record.keyframes) {
        if (!keyframe)
            continue;
        keyframe->firstTime = map(keyframe->firstTime);
        keyframe->secondTime = map(keyframe->secondTime);
    }
    record.firstTime = start;
    record.secondTime = end;
}

PixelRect RendererBase::FitMediaRect(int frameWidth, int frameHeight, int sourceWidth, int sourceHeight)
{
    return PlacePicture(StretchMode::Letterbox, sourceWidth, sourceHeight, frameWidth, frameHeight).target;
}

int RendererBase::FindTransitionAt(int64_t time)
{
    for (size_t i = 0; i < transitions.size(); ++i)
        if (transitions[i].EffectiveStart() <= time && time < transitions[i].EffectiveEnd())
            return static_cast<int>(i);
    return -1;
}

void RendererBase::CollectNamedPoints(int kindMask, std::vector<NamedTimePoint>* out)
{
    out->clear();
    if (kindMask & kNamedMarkers)
        for (const auto& marker : markers)
            if (marker && marker->listed)
                out->push_back({marker->name, static_cast<uint32_t>(marker->id), wxString(), marker->GetTime()});
    if (kindMask & kNamedCaptions) {
        std::lock_guard lock(captionLock);
        for (const CaptionRecord& caption : captions)
            out->push_back({caption.text, 0, wxString(), caption.time});
    }
    std::stable_sort(out->begin(), out->end(),
                     [](const NamedTimePoint& a, const NamedTimePoint& b) { return a.time < b.time; });
}

void RendererBase::AddChapterEntry(const ChapterEntry& entry)
{
    const auto at = std::upper_bound(chapters.begin(), chapters.end(), entry.time,
                                     [](int64_t time, const ChapterEntry& other) { return time < other.time; });
    chapters.insert(at, entry);
}

EditGroup* RendererBase::GroupFor(RendererGroup group) const
{
    switch (group) {
    case RendererGroup::Editing: return MainVideoGroup();
    // The audio group's buffers follow the video's frames.
    case RendererGroup::Video: return AudioGroup();
    case RendererGroup::SecondTimeline: return nullptr;
    }
    return nullptr;
}

HResult RendererBase::SetGroupOutputFrameRate(RendererGroup group, double rate)
{
    EditGroup* target = GroupFor(group);
    if (!target)
        return S_FALSE;
    return target->SetOutputFrameRate(rate);
}

bool RendererBase::FixTimesToFrames(int64_t* from, int64_t* to)
{
    const EditGroup* group = MainVideoGroup();
    if (!group)
        return false;
    *from = group->FixTime(*from);
    *to = group->FixTime(*to);
    return true;
}

void RendererBase::LayOutCaptionText(wxString* /*text*/, uint32_t /*layoutWord*/, int /*lineCount*/)
{
    // Captions are broken into lines by the compositor when it draws them, at the
    // frame's width; the stored text stays as the user typed it.
}
