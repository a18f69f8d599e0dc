/*
 * Takes the running version from libavformat itself but the minimum from its compile-time headers,
 * so a number below the minimum means an older major version is loaded.
 */
#include "platform/media/probe/MediaLibraryVersion.h"

extern "C" {
#include <libavformat/avformat.h>
}

MediaLibraryVersion GetMediaLibraryVersion()
{
    const unsigned version = avformat_version();
    return {version, wxString::Format("%u.%u.%u", AV_VERSION_MAJOR(version), AV_VERSION_MINOR(version),
                                      AV_VERSION_MICRO(version))};
}

uint32_t GetMinimumMediaLibraryVersion()
{
    return AV_VERSION_INT(LIBAVFORMAT_VERSION_MAJOR, 0, 0);
}
