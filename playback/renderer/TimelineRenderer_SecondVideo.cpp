// The second video group: its creation, compositions and picture format.
#include <cmath>
#include <cstdlib>

#include "model/items/StreamType.h"
#include "model/TimeValues.h"
#include "model/items/TimelineItem.h"
#include "model/timeline/TimelineModel.h"
#include "playback/PlaybackIds.h"
#include "playback/renderer/RendererLog.h"
#include "playback/renderer/RendererTrackHandle.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"

namespace {

const wxString kSecondVideoGroupName = "Second video";

} // namespace

HResult TimelineRenderer::CreateSecondVideoGroup()
{
    // Minus one stands for no group yet, so repeated calls do not add a second one.
    if (secondVideoGroup != -1)
        return S_OK;
    EditGroup* group = Timeline().AddGroup(EditGroup::MediaType::Video);
    group->SetOutputFrameRate(g_currentFrameRate > 0.0 ? g_currentFrameRate : kDefaultFrameRate);
    // A starting size only; SetSecondVideoFormat replaces it once a format is known.
    group->SetVideoSize(kDefaultSecondVideoWidth, kDefaultSecondVideoHeight);
    group->SetName(kSecondVideoGroupName);
    TakeGroupNumber();
    // The new group is taken to be the last one, so the count must be read before another group is
    // added. Since only the index is kept, removing an earlier group would make it point
    // elsewhere.
    secondVideoGroup = Timeline().GroupCount() - 1;
    return S_OK;
}

// May be called repeatedly: the group and each composition are created only if they are not there
// yet. The filler composition also gets a track when it is created.
HResult TimelineRenderer::EnsureSecondVideoCompositions()
{
    const HResult created = CreateSecondVideoGroup();
    if (Failed(created))
        return created;
    EditGroup* group = nullptr;
    const HResult fetched = GetSecondVideoGroup(&group);
    if (Failed(fetched))
        return fetched;
    if (!group->Composition(secondVideoTrackIndex))
        group->InsertComposition(secondVideoTrackIndex);
    if (!group->Composition(fillerTrackIndex))
        group->InsertComposition(fillerTrackIndex)->InsertTrack(-1);
    return S_OK;
}

HResult TimelineRenderer::GetSecondVideoGroup(EditGroup** out) const
{
    if (!out || secondVideoGroup == -1)
        return E_FAIL;
    *out = Timeline().Group(secondVideoGroup);
    return *out ? S_OK : E_FAIL;
}

// Stricter than GetSecondVideoGroup: it also fails while there is no main video group.
HResult TimelineRenderer::GetSecondVideoGroupObject(EditGroup** out) const
{
    if (!out || !MainVideoGroup())
        return E_FAIL;
    return GetSecondVideoGroup(out);
}

HResult TimelineRenderer::GetSecondVideoTrackObject(EditLayer** out, int priority) const
{
    EditGroup* group = nullptr;
    if (!out || Failed(GetSecondVideoGroup(&group)))
        return E_FAIL;
    *out = group->Layer(priority);
    return *out ? S_OK : E_FAIL;
}

HResult TimelineRenderer::GetSecondVideoComposition(EditComposition** out, int priority) const
{
    EditGroup* group = nullptr;
    if (!out || Failed(GetSecondVideoGroup(&group)))
        return E_FAIL;
    *out = group->Composition(priority);
    return *out ? S_OK : E_FAIL;
}

// The rate argument is ignored; the output rate is worked out below. Fails when the second group
// does not exist.
HResult TimelineRenderer::SetSecondVideoFormat(int width, int height, double /*rate*/)
{
    EditGroup* group = nullptr;
    if (Failed(GetSecondVideoGroup(&group)))
        return E_FAIL;
    // One missing side discards both, so that a default side is never paired with a real one.
    if (width == 0 || height == 0) {
        width = kDefaultSecondVideoWidth;
        height = kDefaultSecondVideoHeight;
    }
    // Heights may be negative for bottom-up pictures, while the group is given plain dimensions.
    const HResult sized = group->SetVideoSize(std::abs(width), std::abs(height));
    if (Failed(sized)) {
        LogRendererError(LoadResourceString(IDS_RENDERER_SECOND_GROUP_SIZE_REFUSED), sized);
        return sized;
    }
    // The second video runs at the main video's rate so that the two stay frame for frame.
    const double baseRate = m_model ? m_model->GetFrameRate() : g_currentFrameRate;
    // Rounding an infinite or NaN rate has no defined result, hence the check. This value counts
    // only without a main group: 29.97 then becomes 30, whereas a main group's rate is taken over
    // unrounded.
    double outputRate = std::isfinite(baseRate) ? static_cast<double>(std::lround(baseRate)) : 0.0;
    if (const EditGroup* main = MainVideoGroup())
        outputRate = main->OutputFrameRate();
    // Written as a negation so that NaN, which fails every comparison, also ends up with the
    // default rate.
    if (!(outputRate > 0.0))
        outputRate = kDefaultFrameRate;
    return group->SetOutputFrameRate(outputRate);
}

// Raises the size to cover each main clip that plays during a swap range of a media record. The
// values passed in are the lower limit, since nothing here reduces them.
void TimelineRenderer::WidenToExchangedClips(int* width, int* height) const
{
    if (!m_model)
        return;
    for (const auto& record : mediaRecords) {
        // The cast also gives null for an empty record, so one test covers both cases.
        const auto* params = dynamic_cast<const MediaParamsRecord*>(record.get());
        if (!params)
            continue;
        for (int index = 0; index < params->RangeCount(MediaParamsRecord::kSwapList); ++index) {
            int64_t rangeStart = 0, rangeEnd = 0;
            if (Failed(params->GetRange(index, &rangeStart, &rangeEnd, MediaParamsRecord::kSwapList)) ||
                rangeStart == rangeEnd)
                continue;
            for (const auto& [id, item] : m_model->GetItemMap()) {
                if (item->stream != StreamMainVideo)
                    continue;
                int64_t start = item->start, end = item->end;
                m_model->MapRange(&start, &end);
                // Covers a range starting in the clip, ending in it, or enclosing it. The bounds
                // are inclusive, so a clip from 0 to 10 also counts for a range from 10 to 20.
                const bool overlaps = (start <= rangeStart && rangeStart <= end) ||
                                      (start <= rangeEnd && rangeEnd <= end) ||
                                      (rangeStart <= start && end <= rangeEnd);
                if (!overlaps)
                    continue;
                *width = std::max(*width, item->width);
                *height = std::max(*height, std::abs(item->height));
            }
        }
    }
}

HResult TimelineRenderer::UpdateSecondVideoFormat(bool force)
{
    const auto lock = LockBase();
    if (!lock.owns_lock())
        return E_FAIL;
    // A zero in any cached value means that the format is not known and has to be probed.
    if (force || cachedWidth == 0 || cachedHeight == 0 || cachedFrameRate == 0.0) {
        int width = 0, height = 0;
        double rate = 0.0;
        const HResult probed = ProbeVideoFormat(&width, &height, &rate, nullptr);
        // Stored before the result is checked: a failed probe leaves zeros here, which makes the
        // next call probe again.
        cachedWidth = width;
        cachedHeight = height;
        cachedFrameRate = rate;
        if (Failed(probed))
            return probed;
    }
    // Copies, so that the widening below does not enter the cache and outlast the swapped roles.
    int width = cachedWidth, height = cachedHeight;
    if (outputSettings && videoRolesSwapped)
        WidenToExchangedClips(&width, &height);
    return SetSecondVideoFormat(width, height, cachedFrameRate);
}

HResult TimelineRenderer::SetOutputFormat(int value, int width, int height, double rate, int alternativeWidth,
                                          int alternativeHeight, bool useAlternative)
{
    RendererBase::SetOutputFormat(value, width, height, rate, alternativeWidth, alternativeHeight, useAlternative);
    // In production the second video takes its own probed format, not the sizes passed in. The
    // results of these three calls are dropped, so a renderer without a second group still reports
    // success.
    if (productionMode)
        UpdateSecondVideoFormat(false);
    else if (useAlternative)
        SetSecondVideoFormat(alternativeWidth, alternativeHeight, rate);
    else
        SetSecondVideoFormat(width, height, rate);
    return S_OK;
}

bool TimelineRenderer::HasSecondVideoClips() const
{
    EditComposition* clips = nullptr;
    // Clips on the timeline settle the question; without them the base class decides.
    if (Succeeded(GetSecondVideoComposition(&clips, secondVideoTrackIndex)) && clips->LayerCount() > 0)
        return true;
    return RendererBase::HasSecondVideoClips();
}

HResult TimelineRenderer::GetVideoTrack(int trackIndex, std::shared_ptr<RendererTrack>* out)
{
    // Emptied first, so that a failed call does not leave the caller with an earlier track.
    out->reset();
    EditComposition* composition = nullptr;
    const HResult fetched = GetSecondVideoComposition(&composition, trackIndex);
    if (Failed(fetched))
        return fetched;
    *out = std::make_shared<RendererTrackHandle>(*composition);
    return S_OK;
}

HResult TimelineRenderer::GetCachedVideoFormat(bool force)
{
    const auto lock = LockBase();
    if (!lock.owns_lock())
        return E_FAIL;
    // Shares its cache with UpdateSecondVideoFormat, so a format found by either method spares the
    // other a probe.
    if (!force && cachedWidth != 0 && cachedHeight != 0 && cachedFrameRate != 0.0)
        return S_OK;
    int width = 0, height = 0;
    double rate = 0.0;
    const HResult probed = ProbeVideoFormat(&width, &height, &rate, nullptr);
    // A failed probe keeps the former values, even when the call was forced.
    if (Succeeded(probed)) {
        cachedWidth = width;
        cachedHeight = height;
        cachedFrameRate = rate;
    }
    return probed;
}
