/*
 * Copies pictures and sound from an AviReader into a MediaFileEncoder. After each picture the
 * sound is brought up to the same moment, so both streams advance together; what sound remains
 * follows the last picture. A sound-only output skips the picture loop and is paced by blocks of
 * sound instead. Finish is reached only when both stages end without a stop or an error.
 */
#include "production/encoding/IntermediateReencoder.h"

#include <chrono>

#include "production/encoding/AviReader.h"

extern "C" {
#include <libavutil/mathematics.h>
}

namespace {

constexpr auto kReencodeProgressInterval = std::chrono::milliseconds(500);
constexpr int kAudioBlock = 4096; // sample frames per read when no pictures pace the sound

} // namespace

HResult ReencodeIntermediate(const wxString& source, const wxString& audioPath, EncoderSettings settings,
                             const ReencodeCallbacks& callbacks, wxString* error)
{
    const auto fail = [error](const wxString& text) {
        if (error)
            *error = text;
        return E_FAIL;
    };
    AviReader reader;
    if (Failed(reader.Open(source, audioPath)))
        return fail(reader.ErrorText());
    const bool withVideo = !settings.videoCodec.empty();
    // The settings are a private copy, so the source's values can replace the caller's here.
    settings.width = reader.Width();
    settings.height = reader.Height();
    settings.rateNumerator = reader.FrameRate().num;
    settings.rateDenominator = reader.FrameRate().den;
    settings.withAudio = settings.withAudio && reader.HasAudio();
    if (settings.withAudio) {
        settings.sampleRate = reader.SampleRate();
        settings.channels = reader.Channels();
    }
    if (!withVideo && !settings.withAudio)
        return fail(wxString::Format("%s has no sound.", source));

    MediaFileEncoder encoder;
    // Open fills in error itself, so fail is not used.
    if (Failed(encoder.Open(settings, error)))
        return E_FAIL;

    std::vector<int16_t> samples;
    int64_t samplesWritten = 0;
    // The end is an absolute position in sample frames, not a length. For 9600 from zero it reads
    // 4096, 4096 and 1408. When the sound runs out it still returns S_OK, and callers can tell
    // only by samplesWritten standing still.
    const auto writeSoundUpTo = [&](int64_t end) -> HResult {
        while (settings.withAudio && samplesWritten < end) {
            const int count = static_cast<int>(std::min<int64_t>(end - samplesWritten, kAudioBlock));
            const HResult read = reader.ReadAudio(count, samples);
            if (read == S_FALSE)
                return S_OK; // the sound ended before the pictures
            if (Failed(read))
                return fail(reader.ErrorText());
            if (Failed(encoder.WriteAudio(samples.data(), count)))
                return fail(encoder.ErrorText());
            samplesWritten += count;
        }
        return S_OK;
    };

    const int64_t frameCount = reader.FrameCount();
    const int64_t soundLength = reader.AudioFrameCount();
    auto lastReport = std::chrono::steady_clock::now();
    // Without a known total there is no percentage, so nothing is reported. The cap at 100 covers
    // a source that yields more than it announced.
    const auto report = [&](int64_t done, int64_t total, bool force) {
        const auto now = std::chrono::steady_clock::now();
        if (callbacks.progress && total > 0 && (force || now - lastReport >= kReencodeProgressInterval)) {
            lastReport = now;
            callbacks.progress(static_cast<int>(std::min<int64_t>(100, done * 100 / total)));
        }
    };

    if (withVideo) {
        RgbFrame frame;
        for (;;) {
            if (callbacks.stopped && callbacks.stopped())
                return E_ABORT;
            const HResult read = reader.ReadVideoFrame(frame);
            if (read == S_FALSE)
                break;
            if (Failed(read))
                return fail(reader.ErrorText());
            if (Failed(encoder.WriteVideo(frame)))
                return fail(encoder.ErrorText());
            const int64_t frames = reader.FramesRead();
            // Taken from the total of pictures read, so rounding does not build up: at 44100 Hz
            // and 30000/1001 the targets are 1471, 2943 and 4414.
            if (settings.withAudio &&
                Failed(writeSoundUpTo(av_rescale(frames, int64_t{settings.sampleRate} * settings.rateDenominator,
                                                 settings.rateNumerator))))
                return E_FAIL;
            report(frames, frameCount, false);
        }
        // A count of zero or less skips this test, and the next one still catches a source without
        // a single picture.
        if (frameCount > 0 && reader.FramesRead() < frameCount)
            return fail(wxString::Format("Only %lld of the %lld frames of %s could be read.",
                                         static_cast<long long>(reader.FramesRead()),
                                         static_cast<long long>(frameCount), source));
        if (reader.FramesRead() == 0)
            return fail(wxString::Format("%s has no pictures that can be read.", source));
    }
    // The rest of the sound (all of it for a sound-only output). Past its known length
    // the reader only gives silence, so a sound of unknown length ends with the pictures.
    if (!withVideo && soundLength <= 0)
        return fail(wxString::Format("The length of the sound of %s is not known.", source));
    // One block per round, so that a stop request is noticed between blocks.
    while (settings.withAudio && samplesWritten < soundLength) {
        if (callbacks.stopped && callbacks.stopped())
            return E_ABORT;
        const int64_t before = samplesWritten;
        if (Failed(writeSoundUpTo(std::min(soundLength, samplesWritten + kAudioBlock))))
            return E_FAIL;
        // Without this test a sound shorter than announced would keep the loop running forever.
        if (samplesWritten == before)
            break; // the sound ended
        if (!withVideo)
            report(samplesWritten, soundLength, false);
    }
    if (Failed(encoder.Finish()))
        return fail(encoder.ErrorText());
    // Finish can still fail while writing, so 100 percent is reported only after it.
    report(1, 1, true);
    return S_OK;
}
