#include "production/encoding/EncoderChoice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/output/OutputSize.h"
#include "document/settings/AudioRowTable.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/avi/CompressorRegistry.h"
#include "platform/avi/FourCC.h"
#include "platform/movie/MovieSession.h"
#include "platform/wm/EncoderProfileText.h"
#include "production/encoding/GifFileOutput.h"
#include "production/encoding/PlayerSound.h"
#include "production/format/MovieExportSettingsAtoms.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"

namespace {

constexpr int kMovieQuality = 23;          // libx264's constant-quality factor for the movie types
constexpr int64_t kAacBitRate = 160'000;   // bits per second
constexpr double kDefaultRate = 30.0;
constexpr int64_t kMp3BitRate = 128'000;
constexpr int64_t kWmaBitRate = 128'000;
constexpr int64_t kLowestWmaBitRate = 24'000; // the sound encoder refuses less
constexpr int64_t kWmvBitRate = 1'500'000;
constexpr int64_t kFlashVideoBitRate = 800'000;
constexpr int kFlashSampleRate = 44100; // the rates Flash containers take are 11025 × 2^n
constexpr int kMpeg4SampleRate = 44100, kMpeg4Channels = 2;

void UseMp3(EncoderSettings& settings, int sampleRate)
{
    settings.audioCodec = "libmp3lame";
    settings.audioBitRate = kMp3BitRate;
    settings.outputSampleRate = sampleRate;
}

// The movie exporter's stored settings, when the user made some: picture quality or a
// data rate, key-frame spacing, frame rate, and whether and how sound goes in.
void UseStoredMovieOptions(const ProductionSettings* productionSettings, EncoderSettings& settings)
{
    MovieEncoderOptions options;
    if (!productionSettings || Failed(MovieExportSettingsAtoms::Apply(productionSettings->quickTime, options)))
        return;
    if (options.dataRate > 0) {
        settings.videoQuality = -1;
        settings.videoBitRate = options.VideoBitRate();
    } else {
        settings.videoQuality = options.ConstantRateFactor();
    }
    settings.keyFrameInterval = static_cast<int>(std::min<uint32_t>(options.keyFrameRate, INT32_MAX));
    if (options.frameRateFixed > 0)
        ChooseFrameRate(nullptr, options.FrameRate(), &settings.rateNumerator, &settings.rateDenominator);
    settings.withAudio = settings.withAudio && options.soundEnabled;
    if (options.SampleRate() > 0)
        settings.outputSampleRate = options.SampleRate();
    if (options.channels == 1 || options.channels == 2)
        settings.outputChannels = options.channels;
    if (options.audioKbps > 0)
        settings.audioBitRate = options.AudioBitRate();
}

// The compressor options chosen for an AVI: picture quality (0 to 10000, -1 the
// compressor's own), key frames every so many frames and a data rate in kbit/s, each
// where the compressor takes it.
void UseChosenCompressorOptions(const OutputFormatRecord& format, const CompressorInfo& compressor,
                                EncoderSettings& settings)
{
    constexpr int kBestQuality = 10000;
    const int quality = std::clamp(format.videoCodecQuality, -1, kBestQuality);
    if ((compressor.abilities & CompressorQuality) && quality >= 0 && format.videoCodecDataRate <= 0) {
        if (settings.videoCodec == "libx264")
            settings.videoQuality = 40 - quality * 24 / kBestQuality; // constant-rate factor 40 .. 16
        else
            settings.videoQScale = 31 - quality * 30 / kBestQuality;  // quantiser 31 .. 1
    }
    if ((compressor.abilities & CompressorKeyFrames) && format.videoCodecKeyFrameRate > 0)
        settings.keyFrameInterval = format.videoCodecKeyFrameRate;
    if ((compressor.abilities & CompressorDataRate) && format.videoCodecDataRate > 0)
        settings.videoBitRate = static_cast<int64_t>(format.videoCodecDataRate) * 1000;
}

// The PCM format chosen for an AVI's sound; the project's own format while none was
// chosen (no format name).
void UseChosenPcm(const ProductionSettings& productionSettings, EncoderSettings& settings)
{
    const std::vector<uint8_t>& pcm = productionSettings.output.pcmFormat;
    if (productionSettings.output.format.audioFormatName.empty() || !IsCompleteWaveFormat(pcm) ||
        (pcm[0] | pcm[1] << 8) != 1)
        return;
    const int channels = WaveChannels(pcm);
    const int rate = static_cast<int>(WaveSampleRate(pcm));
    if (channels < 1 || channels > 2 || rate < 8000 || rate > 96000)
        return;
    settings.outputChannels = channels;
    settings.outputSampleRate = rate;
    if (WaveBitsPerSample(pcm) == 8)
        settings.audioCodec = "pcm_u8";
}

// The encoded-video output's profile, when the settings carry one: its video and
// audio rates and its frame rate. False, with the reason, for a profile that cannot
// be read.
bool UseEncoderProfile(const wxString& text, EncoderSettings& settings, wxString* error)
{
    if (text.empty())
        return true;
    wxString why;
    const std::optional<EncoderProfile> profile = ReadEncoderProfile(text.utf8_string(), &why);
    if (!profile) {
        if (error)
            *error = "The encoder profile cannot be used: " + why;
        return false;
    }
    using Kind = EncoderProfileStream::Kind;
    const EncoderProfileStream* video = profile->FirstOf(Kind::Video);
    if (!video) {
        if (error)
            *error = "The encoder profile has no video stream";
        return false;
    }
    settings.videoBitRate = video->bitsPerSecond;
    if (video->framesPerSecond > 0) {
        settings.rateNumerator = video->framesPerSecond;
        settings.rateDenominator = 1;
    }
    if (video->keyFrameSeconds > 0)
        settings.keyFrameInterval = video->keyFrameSeconds * settings.rateNumerator / settings.rateDenominator;
    const EncoderProfileStream* audio = profile->FirstOf(Kind::Audio);
    settings.withAudio = settings.withAudio && audio;
    if (audio) {
        settings.audioBitRate = std::max(audio->bitsPerSecond, kLowestWmaBitRate);
        settings.outputSampleRate = audio->sampleRate;
        settings.outputChannels = audio->channels;
    }
    return true;
}


} // namespace

wxString EncoderForFourcc(uint32_t fourcc)
{
    const CompressorInfo* compressor = CompressorRegistry::Find(fourcc);
    return compressor ? wxString(compressor->encoder) : wxString();
}

bool StartMovieEngine(wxString* error)
{
    if (MovieSession::Instance().Start())
        return true;
    if (error)
        *error = LoadResourceString(MovieSession::IsInstalled() ? IDS_MOVIE_ENGINE_TOO_OLD : IDS_MOVIE_ENGINE_MISSING);
    return false;
}

bool ChooseEncoder(uint32_t outputType, const ProductionSettings* productionSettings, EncoderSettings& settings,
                   wxString* error)
{
    switch (outputType) {
    case 1: case 2: case 10: case 11: case 13: // rendered to a file of sound alone
        settings.container = "mp3";
        settings.videoCodec.clear();
        UseMp3(settings, 0);
        if (productionSettings && outputType == 13) {
            const AudioRow row = SoundOnlyFormatOf(productionSettings->output.compressedFormat,
                                                   productionSettings->output.extraAudioRow);
            settings.outputChannels = row.channels;
            settings.outputSampleRate = row.sampleRate;
            settings.audioBitRate = int64_t{row.kilobitsPerSecond} * 1000;
        }
        return true;
    case 4: // the timeline encoder writes its file straight from the render
        settings.container = "asf";
        settings.videoCodec = "wmv2";
        settings.videoBitRate = kWmvBitRate;
        settings.audioCodec = "wmav2";
        settings.audioBitRate = kWmaBitRate;
        return !productionSettings ||
               UseEncoderProfile(productionSettings->smallOptions.settingsBlockText, settings, error);
    case 8: // the player's own movie: Flash video and MP3 inside the SWF file
    case 9: // the streamed video of the player
        settings.container = outputType == 8 ? "swf" : "flv";
        settings.videoCodec = "flv";
        settings.videoBitRate = kFlashVideoBitRate;
        UseMp3(settings, kFlashSampleRate);
        if (productionSettings) {
            // The stream's picture at the bit rate its package record names.
            if (outputType == 9 && productionSettings->package.bitRate > 0)
                settings.videoBitRate = productionSettings->package.bitRate;
            const PlayerSound sound = PlayerSoundOf(productionSettings->output, productionSettings->playerPage,
                                                    productionSettings->package);
            settings.outputSampleRate = sound.sampleRate;
            settings.outputChannels = sound.channels;
            settings.audioBitRate = int64_t{sound.kilobitsPerSecond} * 1000;
        }
        return true;
    case 7:
    case 12:
    case 14:
        if (!StartMovieEngine(error))
            return false;
        // A movie (type 7) named .mp4 is written as MPEG-4, at the project's size.
        settings.container = outputType == 7 && !settings.path.Lower().EndsWith(".mp4") ? "mov" : "mp4";
        settings.videoCodec = "libx264";
        settings.videoPreset = "medium";
        settings.videoQuality = kMovieQuality;
        settings.audioCodec = "aac";
        settings.audioBitRate = kAacBitRate;
        UseStoredMovieOptions(productionSettings, settings);
        if (outputType == 12) {
            // The MPEG-4 output's sound is fixed, as its settings say.
            settings.outputSampleRate = kMpeg4SampleRate;
            settings.outputChannels = kMpeg4Channels;
        }
        return true;
    case 0: {
        settings.container = "avi";
        settings.audioCodec = "pcm_s16le";
        const uint32_t fourcc = productionSettings ? productionSettings->output.format.videoCodecHandler : 0;
        const CompressorInfo* compressor = CompressorRegistry::Find(fourcc == 0 ? FourCC("rkvd") : fourcc);
        settings.videoCodec = compressor ? wxString(compressor->encoder) : wxString();
        if (settings.videoCodec.empty()) {
            if (error)
                *error = wxString::Format("The video codec \"%s\" is not available", FourCCText(fourcc).c_str());
            return false;
        }
        if (productionSettings) {
            UseChosenCompressorOptions(productionSettings->output.format, *compressor, settings);
            UseChosenPcm(*productionSettings, settings);
        }
        return true;
    }
    case 5: // the animated GIF, written straight from the render
        settings.container = GifFileOutput::kContainer;
        settings.videoCodec = "gif";
        settings.withAudio = false;
        return true;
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
        if (fixed.rate > 0 && fixed.divisor > 0 && fixed.rate <= INT32_MAX && fixed.divisor <= INT32_MAX) {
            *numerator = static_cast<int>(fixed.rate);
            *denominator = static_cast<int>(fixed.divisor);
            return;
        }
    }
    if (!(rate > 0.0))
        rate = kDefaultRate;
    // Whole rates stay whole; others (29.97) become n/1001 when that is exact enough.
    const double whole = std::round(rate);
    if (std::fabs(rate - whole) < 1e-6) {
        *numerator = static_cast<int>(whole);
        *denominator = 1;
        return;
    }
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
    if (!productionSettings)
        return;
    const FrameSize fitted = FitToOutputBox(productionSettings->output.format, {*width, *height});
    *width = fitted.width;
    *height = fitted.height;
}
