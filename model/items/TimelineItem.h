#pragma once
// One item of the timeline: a clip, an audio piece, a transition, the timeline
// presence of an overlay object or a picture item. The model owns it in its item map.
#include "model/media/ItemMediaObject.h"
#include "model/items/ItemSegment.h"
#include "platform/media/probe/WaveFormat.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

class TimelineItem {
public:
    TimelineItem();
    ~TimelineItem();
    // Copies share the media object and own clones of the segments.
    TimelineItem(const TimelineItem& source);
    TimelineItem& operator=(const TimelineItem& source);
    // Whether every field but the media object is the same, segments compared by value.
    bool MatchesIgnoringMedia(const TimelineItem& other) const;

    void ClearSegments();
    bool HasMediaSegmentOrAudio() const;
    bool HasFlag(int flag) const { return (flags & flag) != 0; }
    // Sum of the lengths of the cut segments.
    int64_t CutLength() const;

    // The fields every stream query reads come first, so a walk over the items
    // touches one cache line of each.
    // Streams 0, 1, 2, 6, 7, 12: sequence number in the stream; stream 4: the overlay
    // object id; stream 5: the index in the renderer's transition list.
    int reference = 0;
    int stream = 0;
    int flags = 0;
    int hasAudio = 0;
    int64_t start = 0;
    int64_t end = 0;
    double speed = 1.0;
    int width = 0;
    int height = 0;
    int mediaKind = 0;
    int transitionType = 0;
    double frameRate = 0.0;
    int64_t mediaIn = 0;
    int64_t mediaOut = 0;
    int64_t outerIn = 0;
    int64_t outerOut = 0;
    int64_t mediaDuration = 0;
    int64_t outerInOffset = 0;
    int64_t outerOutOffset = 0;
    int64_t optionalStart = -1;
    int64_t optionalEnd = -1;
    std::shared_ptr<ItemMediaObject> media;
    std::vector<std::unique_ptr<ItemSegment>> segments;
    wxString path;
    wxString alternativePath;
    WaveFormat audioFormat = WaveFormat::Unset();
    wxString displayName;
    int nameWord = 0;
    int lane = -1;
};

// The name a new item shows on the timeline until it is given one.
wxString DefaultItemDisplayName();
