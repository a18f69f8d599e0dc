// The appliers of the movie outputs (types 7 and 12).
#include <algorithm>

#include "document/output/TypeDefaultsApplier.h"
#include "document/output/OutputType.h"

namespace type_defaults {

int Applier::Movie()
{
    m_session.StartMovieExport();
    // Returns 0 directly instead of through Fail, because the check has already shown its message
    // and the user would get a second one.
    if (!m_session.CheckMovieExportAvailable())
        return 0;
    if (!m_session.IsScreenCodecInstalled())
        return Fail(kStrScreenCodecMissing);
    QuickTimeExportSettings& movie = m_target.quickTime;
    m_format.outputType = OutputType::Movie;
    SetIntermediateValues(m_format, 200, 24);
    m_format.includeAudio = movie.qtIncludeAudio;
    m_format.interleaveEnabled = 1;
    // The stored rate is 16.16 fixed point: 983040 / 65536 is 15 frames per second. Zero means the
    // job's rate.
    const double rate = movie.qtFrameRate != 0 ? movie.qtFrameRate / 65536.0 : JobRate(m_session);
    m_format.videoFrameRate.Assign(RoundRate(rate));
    // Ten seconds' worth of frames, with the rate truncated first: 29.97 gives 290, although the
    // video rate above was rounded to 30.
    if (movie.keyFrameRate == 0)
        movie.keyFrameRate = 10 * static_cast<int32_t>(rate);
    // An unset temporal quality follows the spatial one, which is raised to 1 first so that the
    // copied value cannot be 0 again.
    if (movie.temporalQuality == 0) {
        if (movie.spatialQuality == 0)
            movie.spatialQuality = 1;
        movie.temporalQuality = movie.spatialQuality;
    }
    m_format.audioFormatName = kAudioFormatName;
    std::vector<uint8_t>& pcm = m_target.output.pcmFormat;
    pcm = AsPlainPcm(pcm);
    const uint16_t movieChannels = movie.qtChannels;
    const uint32_t movieRate = movie.qtSampleRate >> 16; // 16.16
    const uint16_t movieBits = static_cast<uint16_t>(movie.qtSampleBits);
    ExportJob* job = m_session.GetExportJob();
    // Without a job nothing is accepted, and the comparison below decides alone.
    const bool accepted = job && job->SetAudioFormat(pcm);
    // A job that refuses the format still gets the movie's when the format falls short of it.
    const bool fallsShort = WaveChannels(pcm) < movieChannels || WaveSampleRate(pcm) < movieRate ||
                            WaveBitsPerSample(pcm) < movieBits;
    // If 22050 Hz is refused and the movie wants 44100, the movie's rate and bits are used. If
    // 48000 Hz is refused and channels and bits also reach the movie's, the record's values stay.
    const uint32_t sampleRate = accepted || fallsShort ? movieRate : WaveSampleRate(pcm);
    const uint16_t bits = accepted || fallsShort ? movieBits : WaveBitsPerSample(pcm);
    // The channel count comes from the movie in either case: 1 stays mono, any other value, 0
    // included, gives stereo.
    pcm = MakePcmFormat(movieChannels == 1 ? 1 : 2, sampleRate, bits);
    Configure();
    return 1;
}

int Applier::Mpeg4()
{
    ExportJob* job = m_session.GetExportJob();
    // The frame rate below is computed from the job's geometry, so this type cannot do without a
    // job; it gives up without a message.
    if (!job)
        return 0;
    m_session.StartMovieExport();
    if (!m_session.CheckMovieExportAvailable())
        return 0;
    if (!m_session.IsScreenCodecInstalled())
        return Fail(kStrScreenCodecMissing);
    m_format.outputType = OutputType::Mpeg4;
    SetIntermediateValues(m_format, 200, 24);
    m_format.includeAudio = 1;
    m_format.interleaveEnabled = 1;
    m_format.audioFormatName = kAudioFormatName;
    m_target.output.pcmFormat = MakePcmFormat(2, 44100, 16);
    // 29.97 becomes 30, 60 is cut to 30, and a rate of 0 is raised to 1.
    const uint32_t rate = std::clamp<uint32_t>(RoundRate(job->ComputeOutputGeometry().frameRate), 1, 30);
    m_format.videoFrameRate.Assign(rate);
    // A record that asks for the project's own size (a production without a preset)
    // keeps it; any other gets the player's size.
    if (m_format.sizeMode != 0) {
        m_format.sizeMode = 2;
        const bool wide = m_format.mpeg4Variant == 3;
        m_format.customWidth = wide ? 480 : 320;
        m_format.customHeight = wide ? 320 : 240;
    }
    m_format.keepAspectRatio = 1;
    m_target.general.layoutFlagA = 0;
    m_target.outputList.outputListOption1487 = 0;
    // Comes after the last change to the target, so that the movie job is given the finished
    // record.
    m_session.SetMovieJobSettings(m_target);
    Configure();
    return 1;
}

} // namespace type_defaults
