/*
 * Turns production settings into what an encoder needs: container and codecs, a frame rate as a
 * fraction, and an output size. ChooseEncoder goes by the output type and, for type 0, by a
 * four-character code looked up with EncoderForFourcc. The three choices do not read each other's
 * results, so their order is free. Each accepts missing settings and then uses a default, the
 * given rate or the unchanged size.
 */
#include "production/EncoderChoice.h"

#include <algorithm>
#include <cmath>

#include "document/ProductionSettings.h"
#include "document/SettingsRoles.h"

namespace {

// The first character lands in the lowest byte: "MJPG" becomes 0x47504A4D. The casts to uint8_t
// keep a negative char from spreading its sign into the upper bytes.
constexpr uint32_t Fourcc(const char (&text)[5])
{
    return static_cast<uint32_t>(static_cast<uint8_t>(text[0])) |
           static_cast<uint32_t>(static_cast<uint8_t>(text[1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(text[3])) << 24;
}

struct FourccCodec {
    uint32_t fourcc;
    const char* encoder;
};

// Codes match exactly, including case: "mp42" and "MP42" each need an entry, and "xvid" would not
// be found.
const FourccCodec kFourccCodecs[] = {
    {Fourcc("rkvd"), "zmbv"},    {Fourcc("ZMBV"), "zmbv"},      {Fourcc("MJPG"), "mjpeg"},
    {Fourcc("H264"), "libx264"}, {Fourcc("X264"), "libx264"},   {Fourcc("avc1"), "libx264"},
    {Fourcc("XVID"), "mpeg4"},   {Fourcc("DIVX"), "mpeg4"},     {Fourcc("FMP4"), "mpeg4"},
    {Fourcc("mp42"), "msmpeg4v2"}, {Fourcc("MP42"), "msmpeg4v2"}, {Fourcc("msvc"), "msvideo1"},
    {Fourcc("CRAM"), "msvideo1"}, {Fourcc("DIB "), "rawvideo"}, {Fourcc("HFYU"), "huffyuv"},
    {Fourcc("FFVH"), "ffvhuff"},
};

constexpr int kMovieQuality = 23;          // libx264's constant-quality factor for the movie types
constexpr int64_t kAacBitRate = 160'000;   // bits per second
constexpr double kDefaultRate = 30.0;

} // namespace

wxString EncoderForFourcc(uint32_t fourcc)
{
    for (const FourccCodec& entry : kFourccCodecs)
        if (entry.fourcc == fourcc)
            return entry.encoder;
    return {};
}

bool ChooseEncoder(uint32_t outputType, const ProductionSettings* productionSettings, EncoderSettings& settings,
                   wxString* error)
{
    switch (outputType) {
    // Both types share the codecs; only the container differs, mov for 7 and mp4 for 12.
    case 7:
    case 12:
        settings.container = outputType == 12 ? "mp4" : "mov";
        settings.videoCodec = "libx264";
        settings.videoPreset = "medium";
        settings.videoQuality = kMovieQuality;
        settings.audioCodec = "aac";
        settings.audioBitRate = kAacBitRate;
        return true;
    case 0: {
        settings.container = "avi";
        settings.audioCodec = "pcm_s16le";
        const uint32_t fourcc = productionSettings ? productionSettings->output.format.videoCodecHandler : 0;
        // A code of 0, which also stands for missing settings, becomes "rkvd" and so zmbv. Only a
        // nonzero code can therefore fail.
        settings.videoCodec = EncoderForFourcc(fourcc == 0 ? Fourcc("rkvd") : fourcc);
        // Container and audio codec are already written at this point, so after false the settings
        // are partly changed.
        if (settings.videoCodec.empty()) {
            if (error) {
                // Unpacks in the order Fourcc packs, lowest byte first, and adds the closing zero.
                const char name[5] = {static_cast<char>(fourcc & 0xFF), static_cast<char>((fourcc >> 8) & 0xFF),
                                      static_cast<char>((fourcc >> 16) & 0xFF), static_cast<char>(fourcc >> 24), 0};
                *error = wxString::Format("The video codec \"%s\" is not available", name);
            }
            return false;
        }
        return true;
    }
    default:
        settings.container = "avi";
        settings.videoCodec = "ffvhuff";
        settings.audioCodec = "pcm_s16le";
        return true;
    }
}

void ChooseFrameRate(const ProductionSettings* productionSettings, double rate, int* numerator, int* denominator)
{
    if (productionSettings) {
        const CodecSettings& fixed = productionSettings->output.format.videoFrameRate;
        // A fixed rate wins over the rate passed in, and is handed on unreduced. If either part is
        // 0 or does not fit an int, the passed rate decides.
        if (fixed.rate > 0 && fixed.divisor > 0 && fixed.rate <= INT32_MAX && fixed.divisor <= INT32_MAX) {
            *numerator = static_cast<int>(fixed.rate);
            *denominator = static_cast<int>(fixed.divisor);
            return;
        }
    }
    // Written as a negation so that NaN, which fails every comparison, also gets the default.
    if (!(rate > 0.0))
        rate = kDefaultRate;
    // Whole rates stay whole; others (29.97) become n/1001 when that is exact enough.
    const double whole = std::round(rate);
    if (std::fabs(rate - whole) < 1e-6) {
        *numerator = static_cast<int>(whole);
        *denominator = 1;
        return;
    }
    // 29.97 * 1001 rounds to 30000, and 30000/1001 is within 0.0001 of it, so that fraction is
    // used. 12.5 gives 12513/1001, about 0.0005 off, and falls through to 12500/1000.
    const double ntsc = std::round(rate * 1001.0);
    if (std::fabs(ntsc / 1001.0 - rate) < 1e-4) {
        *numerator = static_cast<int>(ntsc);
        *denominator = 1001;
        return;
    }
    *numerator = static_cast<int>(std::round(rate * 1000.0));
    *denominator = 1000;
}

void FitOutputSize(const ProductionSettings* productionSettings, int* width, int* height)
{
    // The size check also protects the divisions by width and height below.
    if (!productionSettings || *width <= 0 || *height <= 0)
        return;
    const OutputFormatRecord& format = productionSettings->output.format;
    constexpr int kCustomSizeMode = 2;
    if (format.sizeMode != kCustomSizeMode || format.customWidth <= 0 || format.customHeight <= 0)
        return;
    // A 1920 by 1080 frame with a custom size of 640 by 480 becomes exactly that here. With the
    // aspect kept, the smaller of the scales 0.333 and 0.444 gives 640 by 360. Smaller frames are
    // enlarged, and neither side falls below 2.
    if (!format.keepAspectRatio) {
        *width = format.customWidth;
        *height = format.customHeight;
        return;
    }
    // The largest size of the frame's aspect inside the custom box.
    const double scale = std::min(static_cast<double>(format.customWidth) / *width,
                                  static_cast<double>(format.customHeight) / *height);
    *width = std::max(2, static_cast<int>(std::lround(*width * scale)));
    *height = std::max(2, static_cast<int>(std::lround(*height * scale)));
}
