/*
 * Shows a picture or text that changes over time, chosen from keyframes the object owns. Keyframe
 * times count from the object's start, and the list stays in the order of adding; cutting and
 * drawing build a sorted list of indexes when they need one. Draw asks KeyframeAt for the current
 * keyframe and passes its content to the canvas.
 */
#include "model/overlays/OverlayObjectD.h"

#include "model/TimeValues.h"
#include "model/timeline/TimelineItems.h"
#include "model/media/MediaFolders.h"

#include <algorithm>
#include <numeric>

// Makes the object span its whole owner: an owner from 100 to 160 gives a relative start of 0 and
// end of 60. Without a host or owner both stay 0.
OverlayObjectD::OverlayObjectD(TimelineItems* host, int ownerItemId) : OverlayObjectA(host, ownerItemId)
{
    kind |= KindKeyframes;
    int64_t start = 0, end = 0;
    if (host && ownerItemId >= 0)
        host->GetItemTimes(ownerItemId, &start, &end);
    anchors[0] = anchors[1] = 0;
    SetStart(0);
    SetEnd(end - start);
    key = GetDefaultMediaFolder() + KeySuffix;
}

// The keyframes are held by unique_ptr, so the list cannot be copied member by member. A field
// added to this class must also be added here and in the assignment.
OverlayObjectD::OverlayObjectD(const OverlayObjectD& source)
    : OverlayObjectA(source), sizePercent(source.sizePercent), showKeyframes(source.showKeyframes)
{
    CopyKeyframesFrom(source);
}

OverlayObjectD& OverlayObjectD::operator=(const OverlayObjectD& source)
{
    if (this == &source)
        return *this; // copying the list onto itself would first delete what it copies
    OverlayObjectA::operator=(source);
    sizePercent = source.sizePercent;
    showKeyframes = source.showKeyframes;
    CopyKeyframesFrom(source);
    return *this;
}

// Replaces the list with new keyframes and new pictures, so that neither object's later changes
// reach the other. A field added to OverlayKeyframe must be copied here too.
void OverlayObjectD::CopyKeyframesFrom(const OverlayObjectD& source)
{
    m_keyframes.clear();
    for (const auto& from : source.m_keyframes) {
        auto copy = std::make_unique<OverlayKeyframe>();
        copy->time = from->time;
        copy->text = from->text;
        if (from->picture)
            copy->picture = OverlayPicture::CopyOf(*from->picture);
        m_keyframes.push_back(std::move(copy));
    }
}

void OverlayObjectD::AddKeyframe(std::unique_ptr<OverlayKeyframe> keyframe)
{
    m_keyframes.push_back(std::move(keyframe));
}

// Fills order with indexes into m_keyframes and moves no keyframe. Times 5, 3, 5 give 1, 2, 0:
// among equal times the one added later comes first, so KeyframeAt, which takes the last match,
// shows the one added earlier.
void OverlayObjectD::SortKeyframes(std::vector<int>* order) const
{
    // Each keyframe goes before the first placed one whose time is not earlier.
    order->clear();
    for (int index = 0; index < static_cast<int>(m_keyframes.size()); ++index) {
        const int64_t time = m_keyframes[static_cast<size_t>(index)]->time;
        auto at = std::find_if(order->begin(), order->end(),
                               [&](int placed) { return m_keyframes[static_cast<size_t>(placed)]->time >= time; });
        order->insert(at, index);
    }
}

// With the object starting at 0, cutting 10 to 20 from keyframes at 5, 12, 15 and 25 keeps 5,
// removes 12, moves 15 to 10 and shifts 25 to 15.
void OverlayObjectD::CutKeyframes(int64_t cutStart, int64_t cutEnd)
{
    // Both bounds become relative to the object's start, as the keyframe times are.
    const int64_t a = cutStart - GetStart();
    const int64_t c = cutEnd - GetStart();
    std::vector<int> order;
    SortKeyframes(&order);
    std::vector<bool> doomed(m_keyframes.size(), false);
    for (size_t position = 0; position < order.size(); ++position) {
        OverlayKeyframe& keyframe = *m_keyframes[static_cast<size_t>(order[position])];
        if (keyframe.time < a)
            continue;
        if (keyframe.time >= c) {
            keyframe.time = keyframe.time - (c - a);
            continue;
        }
        // The next keyframe in time still has its old time here, because the loop changes them in
        // ascending order. Only the last one inside the cut survives.
        const bool nextAlsoInside = position + 1 < order.size() &&
                                    m_keyframes[static_cast<size_t>(order[position + 1])]->time < c;
        if (nextAlsoInside)
            doomed[static_cast<size_t>(order[position])] = true;
        else
            keyframe.time = a; // the state reached inside the cut goes on from its start
    }
    size_t index = 0;
    // doomed is indexed by place in m_keyframes, not by sorted position, so it matches the order
    // of this pass. Erasing waits until now because order holds indexes that an earlier removal
    // would shift.
    std::erase_if(m_keyframes, [&](const auto&) { return doomed[index++]; });
}

// Returns null before the first keyframe. The pointer refers into the object's own list and ends
// with the keyframe it points to.
const OverlayKeyframe* OverlayObjectD::KeyframeAt(int64_t currentTime) const
{
    std::vector<int> order;
    SortKeyframes(&order);
    const int64_t relative = currentTime - GetStart();
    const OverlayKeyframe* shown = nullptr;
    for (int index : order) {
        const OverlayKeyframe* keyframe = m_keyframes[static_cast<size_t>(index)].get();
        // The order ascends, so the last match is the latest keyframe reached: with 10 and 30,
        // time 20 shows the one at 10.
        if (keyframe->time <= relative)
            shown = keyframe;
    }
    return shown;
}

void OverlayObjectD::Draw(int64_t currentTime, ObjectCanvas& canvas, const CanvasRect& area) const
{
    if (!showKeyframes || m_keyframes.empty())
        return;
    const OverlayKeyframe* keyframe = KeyframeAt(currentTime);
    if (!keyframe)
        return;
    // A picture takes precedence; the keyframe's text is drawn only without one.
    if (keyframe->picture) {
        const OverlayPicture& picture = *keyframe->picture;
        // Multiplying before dividing keeps the fraction: a width of 300 at 50 percent gives 150,
        // whereas 50 / 100 alone would be 0. The size comes from the picture, not from the area.
        const CanvasRect placement{area.left, area.top, picture.width * sizePercent / 100,
                                   picture.height * sizePercent / 100};
        canvas.DrawPicture(picture, placement);
        return;
    }
    const CanvasRect textArea{area.left, area.top, area.width, std::min(area.height, MaxTextHeight)};
    canvas.DrawText(keyframe->text, textArea, FontFamily, FontSizePixels);
}
