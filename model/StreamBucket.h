#pragma once
// The items of one stream in ascending order of their start, for one reflow or
// renderer update. Owns nothing: the items stay in the item map.
#include <vector>

class TimelineItem;

struct StreamBucketEntry {
    TimelineItem* item;
    int id;
};

using StreamBucket = std::vector<StreamBucketEntry>;

// Index of id in bucket, or -1.
int FindInBucket(const StreamBucket& bucket, int id);
