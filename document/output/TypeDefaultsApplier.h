#pragma once
// The per-type appliers behind ApplyTypeDefaults: each sets the values its output
// type fixes on a target that holds a copy of the session's record, and configures
// the export job last. Used only by the TypeDefaults sources.
#include <vector>

#include <wx/string.h>

#include "document/DocumentIds.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/SettingsRoles.h"
#include "document/output/TypeDefaults.h"
#include "document/output/TypeDefaultsSession.h"
#include "resources/AskUser.h"

namespace type_defaults {

inline const wxString kIntermediateCompressorName = "Screen codec (lossless)";
inline const wxString kAudioFormatName = "PCM";
inline const wxString kCompressedAudioName = "MPEG audio";

// Adds one half and truncates, as every rate rounding here does.
inline uint32_t RoundRate(double rate)
{
    return rate <= 0.0 ? 0 : static_cast<uint32_t>(rate + 0.5);
}

inline double JobRate(TypeDefaultsSession& session)
{
    ExportJob* job = session.GetExportJob();
    return job ? job->GetFrameRate() : 0.0;
}

// The values every table type sets on the format record.
inline void SetIntermediateValues(OutputFormatRecord& format, int keyFrameInterval, int depth)
{
    format.videoCodecName = kIntermediateCompressorName;
    format.videoCodecHandler = kScreenCodecFourcc;
    format.videoCodecQuality = -1;
    format.videoCodecKeyFrameRate = keyFrameInterval;
    format.videoCodecDataRate = 0;
    format.colourDepth = depth;
}

inline std::vector<uint8_t> WithChannels(const std::vector<uint8_t>& pcm, uint16_t channels)
{
    return MakePcmFormat(channels, WaveSampleRate(pcm), WaveBitsPerSample(pcm));
}

inline int Fail(int messageId)
{
    AskUser(PromptOk | PromptIconError, messageId);
    return 0;
}

class Applier {
public:
    Applier(TypeDefaultsSession& session, ProductionSettings& target)
        : m_session(session), m_own(session.OwnSettings()), m_target(target), m_format(target.output.format)
    {
    }

    int Apply(uint32_t type);

private:
    int Encoder();
    int TimelineEncoder();
    int FrameExport();
    int ScreenCodec();
    int Movie();
    int Player();
    int PlayerStream();
    int Mpeg4();
    int AudioOnly();
    int PlayerMpeg4();

    bool SoundWanted() const
    {
        return m_format.includeAudio != 0 && m_session.TimelineHasAudio() && !m_session.IsNoAudio();
    }
    void Configure(const wxString* settingsBlock = nullptr, const PlayerPageSettings* playerPage = nullptr,
                   uint32_t companionType = 0, const SectionGroupE8* section = nullptr);
    void HandPcmToJob()
    {
        if (ExportJob* job = m_session.GetExportJob())
            job->SetAudioFormat(m_target.output.pcmFormat);
    }

    TypeDefaultsSession& m_session;
    ProductionSettings& m_own;
    ProductionSettings& m_target;
    OutputFormatRecord& m_format;
};

} // namespace type_defaults
