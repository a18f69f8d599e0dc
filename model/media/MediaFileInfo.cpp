#include "model/media/MediaFileInfo.h"

#include "platform/media/probe/MediaInput.h"
#include "platform/media/probe/MediaProbe.h"

#include <array>
#include <fstream>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/pixdesc.h>
}

namespace {

// The bit depth that a picture file's own header states, 0 when it states none we
// know. Bitmaps keep it in their info header, PNG pictures of palette or grey in their
// first chunk and GIF pictures in the size of their colour table; the decoders hand
// such pictures on as 8-bit palette or 32-bit pictures.
int HeaderBitDepth(const wxString& path, AVCodecID codec)
{
    std::array<unsigned char, 32> header{};
    std::ifstream file(path.fn_str(), std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return 0;
    if (codec == AV_CODEC_ID_BMP && header[0] == 'B' && header[1] == 'M')
        return header[28] | (header[29] << 8);
    const bool png = header[1] == 'P' && header[2] == 'N' && header[3] == 'G';
    if (codec == AV_CODEC_ID_PNG && png && (header[25] == 0 || header[25] == 3))
        return header[24]; // bit depth of a grey or palette picture
    const bool gif = header[0] == 'G' && header[1] == 'I' && header[2] == 'F';
    if (codec == AV_CODEC_ID_GIF && gif)
        return (header[10] & 0x80) ? (header[10] & 0x07) + 1 : 8;
    return 0;
}

} // namespace

int CodedPictureBitDepth(const wxString& path)
{
    MediaInput input;
    if (Failed(input.Open(path)))
        return 0;
    const int stream = input.BestStream(AVMEDIA_TYPE_VIDEO);
    if (stream < 0)
        return 0;
    const AVCodecParameters& parameters = *input.Format()->streams[stream]->codecpar;
    const int stated = HeaderBitDepth(path, parameters.codec_id);
    if (stated >= 1 && stated <= 32)
        return stated;
    const auto format = static_cast<AVPixelFormat>(parameters.format);
    if (format == AV_PIX_FMT_MONOBLACK || format == AV_PIX_FMT_MONOWHITE)
        return 1;
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    const int decodedBits = descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_ALPHA) ? 32 : 24;
    if ((descriptor && (descriptor->flags & AV_PIX_FMT_FLAG_PAL)) || format == AV_PIX_FMT_GRAY8)
        return 8;
    return decodedBits;
}

HResult GetMediaFileInfo(const wxString& path, MediaFileFacts* facts, int /*option*/)
{
    *facts = MediaFileFacts{};
    MediaProbe probe;
    const HResult result = probe.Open(path);
    if (Failed(result))
        return result;
    const MediaFacts& probed = probe.Facts();
    facts->videoPresent = probed.hasVideo;
    facts->videoUsable = probed.videoUsable;
    facts->hasAudio = probed.hasAudio && probed.audioUsable;
    facts->width = probed.width;
    facts->height = probed.height;
    facts->duration = probed.duration;
    facts->frameRate = probed.frameRate;
    if (facts->hasAudio)
        facts->audioFormat = probed.audioFormat;
    facts->videoCodecName = probed.videoCodecName;
    facts->audioCodecName = probed.audioCodecName;
    facts->mediaKind = probed.hasVideo ? CodedPictureBitDepth(path) : 0;
    return S_OK;
}
