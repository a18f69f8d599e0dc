#pragma once
// The process-wide movie export engine. It is started on first need (the settings
// dialog, a conversion) and stays started: starting checks that the media libraries
// this process runs with can write QuickTime and MPEG-4 movies (both muxers, the H.264
// and AAC encoders) and that the container library is not older than the one we build
// against.
//
// Threads: any; the first caller starts it.
#include <compare>
#include <mutex>

struct MovieEngineVersion {
    int major = 0, minor = 0, release = 0;
    auto operator<=>(const MovieEngineVersion&) const = default;
};

class MovieSession {
public:
    static constexpr MovieEngineVersion kMinimumVersion{59, 27, 0};

    static MovieSession& Instance();

    // True when started before or now; false, silently, when the engine is missing or
    // too old (see IsInstalled and GetVersion to tell which).
    bool Start();
    // Whether the muxers and encoders a movie needs are there.
    static bool IsInstalled();
    // The container library's version.
    static MovieEngineVersion GetVersion();

private:
    MovieSession() = default;

    std::mutex m_mutex;
    bool m_started = false; // guarded by m_mutex
};
