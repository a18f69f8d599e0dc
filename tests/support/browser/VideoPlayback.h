#pragma once
// A page's video played in the headless browser as a visitor starts it: what came of
// it, to check that it plays and that its sound was decoded.
#include <string>

class HeadlessBrowser;

struct VideoPlayback {
    bool started = false; // the browser took the play request
    bool played = false;  // the video's time passed the seconds asked for
    bool sound = false;   // the browser decoded sound of it
    std::string state;    // the video element's state at the end, for a failure's message
};

// Starts the video element of the page's id (unless it plays already) and waits until
// its time has passed seconds.
VideoPlayback PlayVideo(HeadlessBrowser& browser, const std::string& videoId, double seconds);
// The video element's state: time, length, paused, ready and network state, error,
// sound and picture bytes decoded.
std::string VideoState(HeadlessBrowser& browser, const std::string& videoId);
