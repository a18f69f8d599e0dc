#pragma once
// Where a file placed at a time by the main window goes in, as pure rules: on the main
// video never inside a clip (a time a frame or more into a clip means its end, one in
// its first frame its start) and never after the main video's end; on the second video
// after the clip under the time.
#include <cstdint>
#include <optional>

namespace FilePlacement {

struct Span {
    int64_t start = 0;
    int64_t end = 0;
};

// The point on the main video for time; clipUnder: the main-video clip under time.
int64_t MainVideoPoint(int64_t time, std::optional<Span> clipUnder, int64_t mainLength, int64_t frame);

// The point on the second video for time; clipUnder: the second-video clip under time.
int64_t SecondVideoPoint(int64_t time, std::optional<Span> clipUnder);

// Whether mode (a track id) is a placement the timeline knows.
bool IsPlacementMode(int mode);

} // namespace FilePlacement
