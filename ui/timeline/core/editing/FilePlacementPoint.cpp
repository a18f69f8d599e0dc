#include "ui/timeline/core/editing/FilePlacementPoint.h"

#include <algorithm>

#include "ui/timeline/core/editing/TrackMoveRules.h"

namespace FilePlacement {

int64_t MainVideoPoint(int64_t time, std::optional<Span> clipUnder, int64_t mainLength, int64_t frame)
{
    int64_t point = std::max<int64_t>(0, time);
    if (clipUnder) {
        // Within the first frame the clip would keep a sliver before the new one.
        point = point - clipUnder->start >= std::max<int64_t>(frame, 1) ? clipUnder->end : clipUnder->start;
    }
    return std::min(point, std::max<int64_t>(0, mainLength));
}

int64_t SecondVideoPoint(int64_t time, std::optional<Span> clipUnder)
{
    if (clipUnder && clipUnder->end > 0 && clipUnder->end >= time)
        return clipUnder->end;
    return std::max<int64_t>(0, time);
}

bool IsPlacementMode(int mode)
{
    // Modes are track ids: every track that holds media takes a file.
    return IsMediaTrackId(mode);
}

} // namespace FilePlacement
