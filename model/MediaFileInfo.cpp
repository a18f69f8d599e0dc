/*
 * Fills the model's media facts from a MediaProbe, then opens a file with video a second time to
 * work out the bit depth of its coded pictures.
 */
#include "model/MediaFileInfo.h"

#include "platform/media/probe/MediaInput.h"
#include "platform/media/probe/MediaProbe.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Bits per pixel of the coded pictures; decodedBits (24 or 32) for every format that
// is not a palette, grey or monochrome one.
int CodedBitDepth(const wxString& path, int decodedBits)
{
    MediaInput input;
    if (Failed(input.Open(path)))
        return decodedBits;
    const int stream = input.BestStream(AVMEDIA_TYPE_VIDEO);
    if (stream < 0)
        return 0;
    const AVCodecParameters& parameters = *input.Format()->streams[stream]->codecpar;
    const auto format = static_cast<AVPixelFormat>(parameters.format);
    if (format == AV_PIX_FMT_MONOBLACK || format == AV_PIX_FMT_MONOWHITE)
        return 1;
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    if (descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_PAL)) {
        // Palette pictures use the depth stored in the file when it is 1 to 8: 4 stays 4, while 0
        // or 24 becomes 8.
        const int coded = parameters.bits_per_coded_sample;
        return coded >= 1 && coded <= 8 ? coded : 8;
    }
    if (format == AV_PIX_FMT_GRAY8)
        return 8;
    return decodedBits;
}

} // namespace

HResult GetMediaFileInfo(const wxString& path, MediaFileFacts* facts, int /*option*/)
{
    *facts = MediaFileFacts{};
    MediaProbe probe;
    // A failed open returns its error with the facts already reset to their defaults.
    const HResult result = probe.Open(path);
    if (Failed(result))
        return result;
    const MediaFacts& probed = probe.Facts();
    facts->videoPresent = probed.hasVideo;
    facts->videoUsable = probed.videoUsable;
    // Sound counts only when it is usable; video keeps presence and usability apart.
    facts->hasAudio = probed.hasAudio && probed.audioUsable;
    facts->width = probed.width;
    facts->height = probed.height;
    facts->duration = probed.duration;
    facts->frameRate = probed.frameRate;
    if (facts->hasAudio)
        facts->audioFormat = probed.audioFormat;
    facts->videoCodecName = probed.videoCodecName;
    facts->audioCodecName = probed.audioCodecName;
    // mediaKind carries the bit depth here; 0 means no video, or no video stream found on the
    // second open.
    facts->mediaKind = probed.hasVideo ? CodedBitDepth(path, probed.bitsPerPixel) : 0;
    return S_OK;
}
