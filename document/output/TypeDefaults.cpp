/*
 * Turns the session's own record into the one a back end receives. For a type with an applier, the
 * own record is copied to the target, then the type's method checks its preconditions, overwrites
 * the values the type fixes and ends by configuring the export job. A failed precondition
 * therefore returns 0 with the target already holding the copy. The remaining types leave the
 * target alone and configure the job from the own record.
 */
#include "document/output/TypeDefaults.h"

#include "document/output/OutputTypeTable.h"
#include "document/settings/PropertyDefinitions.h"
#include "document/settings/PropertyLocations.h"
#include "document/output/TypeDefaultsApplier.h"
#include "document/output/OutputType.h"

namespace type_defaults {

void Applier::Configure(const wxString* settingsBlock, const PlayerPageSettings* playerPage, uint32_t companionType,
                        const SectionGroupE8* section)
{
    ExportJob* job = m_session.GetExportJob();
    // Having no job is not an error here: Encoder, for one, still returns 1 with the target
    // prepared.
    if (!job)
        return;
    ExportJobConfiguration configuration;
    // Read from the target's format record, not from the type given to Apply, so a method that
    // sets outputType has to do so before it calls Configure.
    configuration.outputType = m_format.outputType;
    configuration.settingsBlock = settingsBlock;
    configuration.temporaryPath = m_session.MakeTemporaryPath();
    // The package, like the block, page and section, is passed by address; the target has to
    // outlive any use the job makes of these pointers.
    configuration.package = &m_target.package;
    configuration.playerPage = playerPage;
    configuration.companionType = companionType;
    configuration.section = section;
    job->Configure(configuration);
}

int Applier::Apply(uint32_t type)
{
    switch (type) {
    case OutputType::Encoder: return Encoder();
    case OutputType::TimelineEncoder: return TimelineEncoder();
    case OutputType::FrameExport: return FrameExport();
    case OutputType::ScreenCodec: return ScreenCodec();
    case OutputType::Movie: return Movie();
    case OutputType::Player: return Player();
    case OutputType::PlayerStream: return PlayerStream();
    case OutputType::Mpeg4: return Mpeg4();
    case OutputType::AudioOnly: return AudioOnly();
    case OutputType::PlayerMpeg4: return PlayerMpeg4();
    // ApplyTypeDefaults lists the same types in its own switch. A type added only here would not
    // arrive, and one added only there would end here with 0 after the copy.
    default: return 0;
    }
}

int Applier::Encoder()
{
    // Checked before the first change, so on failure the target is still a plain copy of the own
    // record.
    if (!m_session.IsEncoderLibraryUsable())
        return Fail(kStrEncoderLibraryMissing);
    SetIntermediateValues(m_format, 200, 24);
    m_format.interleaveEnabled = 0;
    // A job rate of 29.97 becomes 30; without a job the rate is 0.
    m_format.videoFrameRate.Assign(RoundRate(JobRate(m_session)));
    m_format.audioFormatName = kAudioFormatName;
    m_target.output.pcmFormat = AsPlainPcm(m_target.output.pcmFormat);
    // The job receives the format before the channel count is adjusted, so the change to stereo
    // below is made in the target alone.
    HandPcmToJob();
    if (m_target.encoderDll.encoderAudioChoice == 3 && WaveChannels(m_target.output.pcmFormat) != 2)
        m_target.output.pcmFormat = WithChannels(m_target.output.pcmFormat, 2);
    const OutputFormatRecord* own = &m_own.output.format;
    m_session.SetEncoderTexts({GetFolderLocation(PropertyName::kTitle, own),
                               GetFolderLocation(PropertyName::kAuthor, own),
                               GetFolderLocation(PropertyName::kCopyright, own)});
    Configure();
    return 1;
}

int Applier::TimelineEncoder()
{
    SetIntermediateValues(m_format, 200, 24);
    m_format.includeAudio = 1;
    m_format.interleaveEnabled = 0;
    m_format.videoFrameRate.Assign(RoundRate(JobRate(m_session)));
    // The encoder describes its file with the production information texts.
    for (const wchar_t* name : {PropertyName::kTitle, PropertyName::kAuthor, PropertyName::kCopyright,
                                PropertyName::kDescription})
        SetFolderLocation(GetFolderLocation(name, &m_own.output.format), name, &m_format);
    HandPcmToJob();
    Configure(&m_target.smallOptions.settingsBlockText);
    return 1;
}

int Applier::FrameExport()
{
    FrameExportRecord* record = m_session.GetFrameExportRecord();
    // Returns 0 without a message, unlike the missing encoder library.
    if (!record)
        return 0;
    SetIntermediateValues(m_format, 200, 24);
    m_format.includeAudio = 0;
    m_format.interleaveEnabled = 0;
    // The chosen rate is taken over as stored, without the rounding the other types apply to the
    // job's rate.
    m_format.videoFrameRate = m_own.optionsA.frameExportRate;
    const OptionSettingsA& options = m_own.optionsA;
    record->colourFormat = options.frameExportColourFormat;
    record->keyInterval = options.frameExportKeyInterval;
    record->option347 = options.frameExportOption347;
    record->option349 = options.frameExportOption349;
    record->option350 = options.frameExportOption350;
    // Has to follow SetIntermediateValues, which has just stored 24; read earlier, it would be the
    // depth copied from the own record.
    record->colourDepth = m_format.colourDepth;
    const OutputFormatRecord* own = &m_own.output.format;
    record->texts = {GetFolderLocation(PropertyName::kTitle, own), GetFolderLocation(PropertyName::kAuthor, own),
                     GetFolderLocation(PropertyName::kCopyright, own)};
    Configure();
    return 1;
}

int Applier::ScreenCodec()
{
    if (!m_session.IsEncoderLibraryUsable())
        return Fail(kStrEncoderLibraryMissing);
    // A pass value of 4 switches off the audio pass and includeAudio together; the value 3 tested
    // further down asks for two channels instead.
    const bool singlePass = ScreenCodecPassValue(m_target) == 4;
    m_session.SetRecompressionFlags({!singlePass, false, true});
    SetIntermediateValues(m_format, 200, 16);
    m_format.includeAudio = singlePass ? 0 : 1;
    m_format.interleaveEnabled = 0;
    // A reference into the target, so a rate of 0 is replaced there as well as in the format
    // record.
    CodecSettings& screenRate = m_target.screenCodec.screenFrameRate;
    // "As the project" is the project's own whole rate.
    if (screenRate.rate == 0)
        screenRate.Assign(RoundRate(JobRate(m_session)));
    m_format.videoFrameRate = screenRate;
    m_format.audioFormatName = kAudioFormatName;
    m_target.output.pcmFormat = AsPlainPcm(m_target.output.pcmFormat);
    HandPcmToJob();
    if (ScreenCodecPassValue(m_target) == 3)
        m_target.output.pcmFormat = WithChannels(m_target.output.pcmFormat, 2);
    Configure();
    return 1;
}

int Applier::AudioOnly()
{
    // From here on the field named for PCM holds the compressed format. No intermediate video
    // codec is set for this type.
    m_target.output.pcmFormat = m_target.output.compressedFormat;
    m_format.includeAudio = 1;
    Configure(&m_target.smallOptions.settingsBlockText);
    return 1;
}

} // namespace type_defaults

using type_defaults::Applier;

int ApplyTypeDefaults(TypeDefaultsSession& session, uint32_t type, ProductionSettings* target)
{
    switch (type) {
    case OutputType::Encoder: case OutputType::TimelineEncoder: case OutputType::FrameExport:
    case OutputType::ScreenCodec: case OutputType::Movie: case OutputType::Player: case OutputType::PlayerStream:
    case OutputType::Mpeg4: case OutputType::AudioOnly: case OutputType::PlayerMpeg4:
        if (!target)
            return 0;
        *target = session.OwnSettings();
        return Applier(session, *target).Apply(type);
    default:
        break;
    }
    // Type 0 and the types without an applier: the job takes the session's own record.
    if (ExportJob* job = session.GetExportJob()) {
        ExportJobConfiguration configuration;
        configuration.outputType = OutputTypeOf(session.OwnSettings());
        configuration.temporaryPath = session.MakeTemporaryPath();
        configuration.package = &session.OwnSettings().package;
        job->Configure(configuration);
    }
    // An unlisted type also configures the job when there is one, but reports 0; Render alone
    // reports success on this path.
    return type == OutputType::Render ? 1 : 0;
}
