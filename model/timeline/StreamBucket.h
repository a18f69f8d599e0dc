#pragma once
// The items of one stream in ascending order of their start, for one reflow or
// renderer update. Owns nothing: the items stay in the item map (or the snapshot).
#include "model/items/StreamType.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

class TimelineItem;

template <typename Item>
struct BasicBucketEntry {
    Item* item;
    int id;
};

using StreamBucketEntry = BasicBucketEntry<TimelineItem>;
using StreamBucket = std::vector<StreamBucketEntry>;
// The same for a renderer update, which only reads the items.
using ReadOnlyBucket = std::vector<BasicBucketEntry<const TimelineItem>>;

// Index of id in bucket, or -1.
int FindInBucket(const StreamBucket& bucket, int id);

// Sorts the items of a walk over (id, item) pairs into one bucket per stream, any of
// them null; with mergeTransitions the transitions go with the main stream. Each item
// goes in after the last one that starts strictly earlier, so equal starts stand in
// the reverse of the walk order.
template <typename Bucket, typename Items>
void FillStreamBuckets(const Items& items, Bucket* main, Bucket* mainAudio, Bucket* secondVideo, Bucket* secondAudio,
                       Bucket* audio, Bucket* extraAudio, Bucket* transitions, bool mergeTransitions)
{
    auto bucketOf = [&](int stream) -> Bucket* {
        switch (stream) {
        case StreamMainVideo: return main;
        case StreamTransition: return mergeTransitions && main ? main : transitions;
        case StreamMainAudio: return mainAudio;
        case StreamSecondVideo: return secondVideo;
        case StreamSecondAudio: return secondAudio;
        case StreamAudio: return audio;
        case StreamExtraAudio: return extraAudio;
        default: return nullptr;
        }
    };
    const std::initializer_list<Bucket*> all = {main, mainAudio, secondVideo, secondAudio, audio, extraAudio, transitions};
    for (Bucket* bucket : all)
        if (bucket)
            bucket->clear();
    for (const auto& [id, item] : items)
        if (Bucket* bucket = bucketOf(item->stream))
            bucket->push_back({item, id});
    for (Bucket* bucket : all) {
        if (!bucket)
            continue;
        std::reverse(bucket->begin(), bucket->end());
        std::stable_sort(bucket->begin(), bucket->end(),
                         [](const auto& a, const auto& b) { return a.item->start < b.item->start; });
    }
}
