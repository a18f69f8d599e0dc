/*
 * Each call opens the file with a MediaProbe of its own and copies out the facts it needs, so
 * nothing is kept between calls and every question reads the file anew.
 */
#include "playback/renderer/MediaFileQueries.h"

#include "platform/media/probe/MediaProbe.h"

int64_t MediaFileQueries::Duration(const wxString& path)
{
    MediaProbe probe;
    return Succeeded(probe.Open(path)) ? probe.Facts().duration : 0;
}

bool MediaFileQueries::IsUsable(const wxString& path)
{
    MediaProbe probe;
    if (Failed(probe.Open(path)))
        return false;
    const MediaFacts& facts = probe.Facts();
    return facts.videoUsable || facts.audioUsable;
}

HResult MediaFileQueries::PictureFormat(const wxString& path, MediaPictureFormat* out)
{
    *out = {};
    MediaProbe probe;
    // The format is already zeroed here, so after E_FAIL the caller holds zeros.
    if (Failed(probe.Open(path)) || !probe.Facts().hasVideo)
        return E_FAIL;
    const MediaFacts& facts = probe.Facts();
    out->width = facts.width;
    out->height = facts.height;
    out->frameRate = facts.frameRate;
    out->bitsPerPixel = facts.bitsPerPixel;
    return S_OK;
}
