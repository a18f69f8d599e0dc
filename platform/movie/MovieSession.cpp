/*
 * Checks once per process that the FFmpeg libraries can write movies, and remembers success.
 */
#include "platform/movie/MovieSession.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

MovieSession& MovieSession::Instance()
{
    static MovieSession session;
    return session;
}

bool MovieSession::IsInstalled()
{
    return av_guess_format("mov", nullptr, nullptr) && av_guess_format("mp4", nullptr, nullptr) &&
           avcodec_find_encoder_by_name("libx264") && avcodec_find_encoder_by_name("aac");
}

MovieEngineVersion MovieSession::GetVersion()
{
    const unsigned version = avformat_version();
    return {static_cast<int>(AV_VERSION_MAJOR(version)), static_cast<int>(AV_VERSION_MINOR(version)),
            static_cast<int>(AV_VERSION_MICRO(version))};
}

// Only success is kept; after a failure the next call checks again. Versions compare major first,
// so 60.0.0 passes the minimum 59.27.0.
bool MovieSession::Start()
{
    std::lock_guard lock(m_mutex);
    if (!m_started)
        m_started = IsInstalled() && GetVersion() >= kMinimumVersion;
    return m_started;
}
