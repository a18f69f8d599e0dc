#pragma once
// Where the project's sound holds noise alone: the quietest stretch of the first sound
// clip that has one, a stretch that still holds sound (digital silence teaches the noise
// filter nothing). The sound is decoded from the clips' files, so a worker thread can
// look while the project stays with the UI thread: the caller copies the clips first.
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

class TimelineModel;

struct SoundClip {
    wxString path;
    int64_t start = 0, end = 0; // on the timeline
    int64_t mediaStart = 0;     // the media time at start
};

struct QuietStretch {
    int64_t start = 0, end = 0; // on the timeline; empty when none was found
    bool Found() const { return end > start; }
};

class QuietStretchFinder {
public:
    // How long a stretch the noise is learned from.
    static constexpr int64_t kStretchLength = 10'000'000;

    // The clips of the sound streams (main audio, second audio, audio, extra audio, in
    // that order) with a file. UI thread.
    static std::vector<SoundClip> CollectSoundClips(const TimelineModel& model);

    // Looks through the clips in order; progress is called after every piece of sound
    // read and answers whether to stop. Any thread.
    static QuietStretch Find(const std::vector<SoundClip>& clips, const std::function<bool()>& progress);
};
