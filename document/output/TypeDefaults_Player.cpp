// The appliers of the packaged player outputs (types 8, 9 and 14).
#include <algorithm>

#include "document/output/OutputNaming.h"
#include "document/output/OutputType.h"
#include "document/output/TypeDefaultsApplier.h"

namespace type_defaults {

int Applier::PlayerMpeg4()
{
    ExportJob* job = m_session.GetExportJob();
    if (!job)
        return 0;
    SetIntermediateValues(m_format, 200, 24);
    m_format.interleaveEnabled = 0;
    // SoundWanted reads includeAudio, so it has to be asked before the flag is set to 1. Without
    // wanted sound the flag is on all the same and option366 is cleared.
    if (!SoundWanted()) {
        m_format.includeAudio = 1;
        m_target.sectionE8.option366 = 0;
    }
    // A rate set in the record is kept; 0 is replaced by the renderer's rate, not by the job rate
    // most types use.
    if (m_format.videoFrameRate.rate == 0)
        m_format.videoFrameRate.Assign(RoundRate(job->GetRendererFrameRate()));
    Configure(&m_target.smallOptions.settingsBlockText, &m_target.playerPage, 0, &m_target.sectionE8);
    return 1;
}

int Applier::PlayerStream()
{
    // With layoutFlagA set this refers to the companion package in the session's own record, so
    // the value computed below is written there too.
    PackageSettings& package = m_own.general.layoutFlagA ? m_own.companion.package : m_target.package;
    uint32_t rate = m_format.videoFrameRate.rate;
    if (rate == 0)
        rate = RoundRate(JobRate(m_session));
    // Without a job the rate may still be 0 here; the lower bound makes it 1.
    rate = std::clamp<uint32_t>(rate, 1, 30);
    m_format.videoFrameRate.Assign(rate);
    // Rounds up to a multiple of four: 321 becomes 324, while 320 stays 320.
    m_format.customWidth = (m_format.customWidth + 3) / 4 * 4;
    m_format.customHeight = (m_format.customHeight + 3) / 4 * 4;
    package.value2007 = package.quality * static_cast<int>(rate);
    // Copied after value2007 is computed, so the target gets it too: quality 50 at rate 30 gives
    // 1500. When both names mean the same package there is nothing to copy.
    if (&package != &m_target.package)
        m_target.package = package;
    m_format.outputType = OutputType::PlayerStream;
    std::vector<uint8_t>& pcm = m_target.output.pcmFormat;
    if (!SoundWanted()) {
        m_format.includeAudio = 1;
        pcm = MakePcmFormat(1, 11025, 8);
        m_target.package.audioListChoice = 0;
    } else {
        // List choice 1 means stereo and any other mono; sample rate and bits are kept.
        const uint16_t channels = m_target.package.audioListChoice == 1 ? 2 : 1;
        pcm = MakePcmFormat(channels, WaveSampleRate(pcm), WaveBitsPerSample(pcm));
    }
    // The session's own record is updated along with the target, both from the target's output
    // list.
    for (ProductionSettings* record : {&m_target, &m_own}) {
        record->playerPage.runValueA = m_target.outputList.singlePage;
        record->playerPage.runValueB = m_target.outputList.companionRequested;
    }
    Configure();
    return 1;
}

int Applier::Player()
{
    // Tested before anything is set, so a production that is too long leaves the target a plain
    // copy.
    if (!m_session.CheckPlayerOutputLength()) {
        AskUser(PromptOk | PromptIconError, kStrPlayerTooLong, kPlayerOutputFrameLimit);
        return 0;
    }
    ExportJob* job = m_session.GetExportJob();
    const OutputGeometry geometry = job ? job->ComputeOutputGeometry() : OutputGeometry{};
    m_format.outputType = OutputType::Player;
    // Read from the own record, with the job's geometry as fallback. The line below turns a depth
    // up to 16 into 16 and a greater one, such as 24, into 32.
    const int depth = m_own.output.format.colourDepth ? m_own.output.format.colourDepth : geometry.depth;
    SetIntermediateValues(m_format, 10000, depth < 17 ? 16 : 32);
    const CodecSettings& ownRate = m_own.output.format.videoFrameRate;
    const uint32_t divisor = ownRate.divisor ? ownRate.divisor : 1;
    // The test is a whole-number division: 30000 / 1001 gives 29, so the exact 29.97 is used and
    // later rounded to 30. A rate below one frame per second, such as 1 / 2, gives 0 and falls
    // back to the geometry's rate.
    const double rate = ownRate.rate / divisor != 0 ? static_cast<double>(ownRate.rate) / divisor : geometry.frameRate;
    m_format.videoFrameRate.Assign(RoundRate(rate));
    m_format.interleaveEnabled = 0;

    PlayerPageSettings& page = m_target.playerPage;
    std::vector<uint8_t>& pcm = m_target.output.pcmFormat;
    if (SoundWanted()) {
        switch (page.type8AudioList) {
        case 0:
            pcm = MakePcmFormatFromFirstList(page.type8AudioRow0);
            m_format.audioFormatName = kAudioFormatName;
            break;
        case 1:
            pcm = MakePcmFormatFromSecondList(page.type8AudioRow1);
            m_format.audioFormatName = kAudioFormatName;
            break;
        default:
            pcm = MakeCompressedAudioFormat(GetCompressedAudioChoice(page.type8AudioRow2));
            m_format.audioFormatName = kCompressedAudioName;
            break;
        }
    } else {
        // Without wanted sound the output still gets an audio format, the first compressed choice.
        // The page's list and row are set to match, so that they name the format actually used.
        m_format.includeAudio = 1;
        pcm = MakeCompressedAudioFormat(GetCompressedAudioChoice(0));
        m_format.audioFormatName = kCompressedAudioName;
        page.type8AudioList = 2;
        page.type8AudioRow2 = 0;
    }
    page.runValueA = UsesOutputSubfolder(&m_own) ? 1 : 0;
    page.runValueB = m_own.outputList.companionRequested;
    for (ProductionSettings* record : {&m_target, &m_own})
        record->playerPage.runChoice = m_target.outputList.singlePage ? 1 : 0;
    // Comes last because the job is given the page itself, whose audio rows and run values have to
    // be settled by then.
    Configure(nullptr, &page, CompanionOutputTypeOf(m_target));
    return 1;
}

} // namespace type_defaults
