/*
 * Turns the answers of the goal road into concrete production settings. ApplyGoalDefaults is the
 * dispatcher: it fills the companion video when layoutFlagA is set, then picks one group of
 * defaults by the goal's output type. Most values come from tables indexed by the size level or by
 * the sound level, two separate answers that Level clamps to 0 to 4. The job facts supply the real
 * frame rate, size and colour depth, which the tables only cap. Results are written into the
 * settings passed in, and later steps read levels that earlier ones may have changed.
 */
#include "ui/wizards/core/GoalDefaults.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "document/output/OutputType.h"
#include "document/settings/AudioRowTable.h"
#include "document/settings/SettingsRoles.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/ProductionSettings.h"
#include "document/output/TypeDefaults.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/avi/CompressorRegistry.h"
#include "platform/wm/EncoderProfileText.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/GoalProfile.h"
#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadTexts.h"

namespace {

constexpr int kGoalLevels = 5;
constexpr std::array<int, kGoalLevels> kPackageBitRates = {150, 300, 512, 768, 1000}; // kbit/s
constexpr std::array<int, kGoalLevels> kCompanionBitRates = {100, 200, 300, 400, 512};
constexpr std::array<int, kGoalLevels> kPackageValues = {5, 5, 4, 3, 3};
// The package records keep bit rates in bits per second.
constexpr int kBitsPerKilobit = 1000;
// The stream player shows its control bar in full.
constexpr int kFullControlBar = 2;
// A cap of 0 means no cap, so the two highest levels keep the job's own whole rate.
constexpr std::array<int, kGoalLevels> kPlayerRateCaps = {5, 10, 10, 0, 0};
// One entry fewer than the other tables, because the highest level turns the option off and has no
// value to look up.
constexpr std::array<int, kGoalLevels - 1> kPlayerQualities = {10, 30, 60, 100};
// These entries are row numbers for GetAudioRow, not rates. The player tables below hold numbers
// that are stored as they are in type8AudioRow2, so the two sets cannot be exchanged.
constexpr std::array<int, kGoalLevels> kPackageRowsStereo = {9, 11, 12, 15, 16};
constexpr std::array<int, kGoalLevels> kPackageRowsMono = {1, 2, 4, 5, 7};
constexpr std::array<int, kGoalLevels> kPlayerRowsStereo = {2, 4, 6, 13, 14};
constexpr std::array<int, kGoalLevels> kPlayerRowsMono = {1, 2, 4, 5, 6};
// The AVI output's caps by size level.
constexpr std::array<int, kGoalLevels> kAviDepthCaps = {8, 16, 16, 24, 24};
constexpr std::array<int, kGoalLevels> kAviRateCaps = {10, 12, 15, 25, 60};

struct CompactCodec {
    const char* name;
    uint32_t handler;
};
// Order is preference: ProbeGoalVideoCodec takes the first entry whose handler is available.
constexpr CompactCodec kCompactCodecs[] = {
    {"MPEG-4 part 2 (version 2)", 0x3234706D}, // "mp42"
    {"Video 1", 0x6376736D},                   // "msvc"
};
constexpr const char* kScreenCodecName = "Lossless screen video";
constexpr const char* kSpeechCodecName = "GSM 6.10";
constexpr const char* kFullRateName = "PCM, full rate";
constexpr const char* kPcmName = "PCM";

// Every table lookup by level relies on this clamp; a stored level of -1 reads entry 0 and 9 reads
// entry 4.
int Level(int level)
{
    return std::clamp(level, 0, kGoalLevels - 1);
}

// The job's whole frame rate under a cap (0: none).
int CappedRate(double rate, int cap)
{
    // The fraction is dropped, not rounded: 29.97 under a cap of 0 gives 29, and under a cap of 10
    // gives 10.
    const int whole = static_cast<int>(rate);
    return cap > 0 ? std::min(whole, cap) : whole;
}

void ApplyPlayerDefaults(ProductionSettings& settings, const GoalJobFacts& job)
{
    const TailOptionSettings& tail = settings.tailOptions;
    const int level = Level(tail.sizeLevel);
    PlayerPageSettings& player = settings.playerPage;
    // Must stay in step with the length of kPlayerQualities: level 4 would read past its end, and
    // this flag guards the lookup. At level 4 value2472 keeps what it held before.
    player.option2470 = level != kGoalLevels - 1;
    if (player.option2470)
        player.value2472 = kPlayerQualities[static_cast<size_t>(level)];
    // At level 2 a job of 30 frames per second gets value 60, 16 bits and 10 frames per second; at
    // level 4 it gets depth 0 and keeps its 30 frames.
    settings.output.format.colourDepth = level != kGoalLevels - 1 ? 16 : 0;
    settings.output.format.videoFrameRate.Assign(
        static_cast<uint32_t>(CappedRate(job.frameRate, kPlayerRateCaps[static_cast<size_t>(level)])));
    const auto& rows = tail.goalOption5 ? kPlayerRowsStereo : kPlayerRowsMono;
    player.type8AudioRow2 = rows[static_cast<size_t>(Level(tail.audioQualityLevel))];
}

// A package record's settings for the levels: bit rate and frames per key, and the
// sound of the package audio row for the sound level, which the stream takes.
void ApplyPackageLevels(PackageSettings& package, const TailOptionSettings& tail,
                        const std::array<int, kGoalLevels>& bitRates)
{
    // The size level picks the bit rate and value2007 only; the sound has its own level below.
    // Size level 2 with kPackageBitRates gives 512,000 bits per second and a value2007 of 4.
    const size_t level = static_cast<size_t>(Level(tail.sizeLevel));
    package.bitRate = bitRates[level] * kBitsPerKilobit;
    package.value2007 = kPackageValues[level];
    // goalOption5 chooses between the tables, but audioRowFlag1 is taken from the row's real
    // channel count. Sound level 2 reads row 12 with the option on and row 4 with it off.
    const auto& rows = tail.goalOption5 ? kPackageRowsStereo : kPackageRowsMono;
    const AudioRow row = GetAudioRow(rows[static_cast<size_t>(Level(tail.audioQualityLevel))]);
    package.audioListChoice = 1;
    package.audioRowFlag1 = row.channels == 2 ? 1 : 0;
    package.audioRowA1 = row.sampleRate;
    package.audioRowB1 = row.kilobitsPerSecond * kBitsPerKilobit;
}

void ApplyPackageDefaults(ProductionSettings& settings, const GoalJobFacts& job)
{
    const TailOptionSettings& tail = settings.tailOptions;
    ApplyPackageLevels(settings.package, tail, kPackageBitRates);
    settings.output.format.videoFrameRate.Assign(static_cast<uint32_t>(
        CappedRate(job.frameRate, kPlayerRateCaps[static_cast<size_t>(Level(tail.sizeLevel))])));
    // The call yields a reference into playerPage, so this assignment changes the settings
    // themselves.
    PlayerControlsMode(settings.playerPage) = kFullControlBar;
}

// The companion video beside the player: its package settings and its rate, that of
// the second video's largest clip under the level's cap.
void ApplyCompanionDefaults(ProductionSettings& settings, const GoalJobFacts& job)
{
    const TailOptionSettings& tail = settings.tailOptions;
    CompanionOutputSettings& companion = settings.companion;
    // The companion takes the same levels as the main output but its own, lower bit rates: size
    // level 2 gives 300,000 bits per second here against 512,000 there.
    ApplyPackageLevels(companion.package, tail, kCompanionBitRates);
    companion.output.format.videoFrameRate.Assign(static_cast<uint32_t>(
        CappedRate(job.secondVideoRate, kPlayerRateCaps[static_cast<size_t>(Level(tail.sizeLevel))])));
}

void ApplyProfileDefaults(ProductionSettings& settings, const GoalJobFacts& job)
{
    const TailOptionSettings& tail = settings.tailOptions;
    GoalProfileRequest request;
    request.answers = GoalAnswersOf(settings);
    // Width and height fall back to the job separately, so a custom width with no custom height is
    // paired with the job's height.
    request.width = settings.output.format.customWidth > 0 ? settings.output.format.customWidth : job.width;
    request.height = settings.output.format.customHeight > 0 ? settings.output.format.customHeight : job.height;
    request.sizeLevel = tail.sizeLevel;
    request.audioLevel = tail.audioQualityLevel;
    request.hasAudio = job.hasAudio;
    const EncoderProfile profile = BuildGoalProfile(request);
    const int videoKilobits = static_cast<int>(profile.FirstOf(EncoderProfileStream::Kind::Video)->bitsPerSecond / 1024);
    // The size class is added to the first string's number to choose its name, so those strings
    // must keep consecutive numbers in class order.
    const int sizeClass = VideoSizeClass(request.width, request.height);
    settings.tailOptions.bitRateText =
        FormatResourceString(GoalRoadText::BitRateText, videoKilobits,
                             LoadResourceString(GoalRoadText::SizeClass0 + sizeClass));
    // Marks the record as carrying its own profile. GatherEncoderProfiles looks at this mark
    // before it parses settingsBlockText back into a profile, so the mark and the text have to be
    // set together.
    settings.smallOptions.wmProfileCustom = 1;
    settings.smallOptions.wmProfileName = profile.name;
    settings.smallOptions.settingsBlockText = wxString::FromUTF8(WriteEncoderProfile(profile));
}

} // namespace

GoalVideoCodec ProbeGoalVideoCodec()
{
    for (const CompactCodec& codec : kCompactCodecs)
        if (CompressorRegistry::IsAvailable(codec.handler))
            return {true, codec.name, codec.handler};
    // With neither codec available the caller gets a default-built result; ApplyVideoCodecDefaults
    // tests its found member before using the name or handler.
    return {};
}

GoalRateAndDepth FrameRateAndDepthOf(const GoalJobFacts& job, int level)
{
    const size_t at = static_cast<size_t>(Level(level));
    // Caps only lower what the job has: 30 frames at 32 bits becomes 12 frames at 16 bits on level
    // 1, and 30 frames at 24 bits on level 4.
    return {CappedRate(job.frameRate, kAviRateCaps[at]), std::min(job.colourDepth, kAviDepthCaps[at])};
}

void ApplyVideoCodecDefaults(ProductionSettings& settings, const GoalJobFacts& job, const GoalVideoCodec& codec,
                             bool highDataRate)
{
    const GoalRateAndDepth rateAndDepth = FrameRateAndDepthOf(job, settings.tailOptions.sizeLevel);
    OutputFormatRecord& format = settings.output.format;
    // Either wish for a compact file is enough, but without a codec both give way to the screen
    // codec. Name and handler are chosen by the same flag so that they always describe the same
    // codec.
    const bool compact = (settings.tailOptions.goalOption2 || highDataRate) && codec.found;
    // A job rate below 1 is cut to 0 by CappedRate; the lower bound stores 1 instead.
    format.videoFrameRate.Assign(static_cast<uint32_t>(std::max(rateAndDepth.framesPerSecond, 1)));
    format.colourDepth = rateAndDepth.bits;
    format.videoCodecName = compact ? codec.name : wxString(kScreenCodecName);
    format.videoCodecHandler = compact ? codec.handler : kScreenCodecFourcc;
}

void DefaultAudioFormat(ProductionSettings& settings, const GoalJobFacts& job)
{
    const TailOptionSettings& tail = settings.tailOptions;
    OutputSettings& output = settings.output;
    OutputFormatRecord& format = output.format;
    // The disc goal is tested first and ignores the sound level and the codec facts, so its sound
    // is fixed at 16-bit stereo, 44,100 Hz.
    if (tail.productionGoal == GoalRoadFlow::GoalDisc) {
        output.pcmFormat = MakePcmFormat(2, 44100, 16);
        format.audioFormatName = kPcmName;
    } else if (job.speechCodec && tail.goalOption4 && !tail.goalOption5) {
        // GSM 6.10: 320 samples in each 65-byte block.
        output.pcmFormat = MakeWaveFormat(0x0031, 1, 22050, 4478, 65, 0, 2);
        // The samples per block go into the two extra bytes directly after the standard header,
        // which the final argument above made room for. The byte rate above follows from the same
        // figures: 22,050 * 65 / 320 is 4,478 when cut to a whole number.
        PutLe16(output.pcmFormat, kWaveFormatHeaderBytes, 320);
        format.audioFormatName = kSpeechCodecName;
    } else {
        constexpr std::array<uint16_t, kGoalLevels> channels = {1, 1, 1, 1, 2};
        constexpr std::array<uint32_t, kGoalLevels> fullRates = {22050, 44100, 44100, 44100, 44100};
        constexpr std::array<uint32_t, kGoalLevels> rates = {11025, 22050, 22050, 22050, 44100};
        const size_t level = static_cast<size_t>(Level(tail.audioQualityLevel));
        // Only the highest level is stereo. Level 2 gives mono at 22,050 Hz, or at 44,100 Hz when
        // the job has the full-rate codec.
        output.pcmFormat = MakePcmFormat(channels[level], (job.fullRateCodec ? fullRates : rates)[level], 16);
        format.audioFormatName = job.fullRateCodec ? kFullRateName : kPcmName;
    }
    format.interleaveEnabled = 1;
    format.interleaveInterval = 1;
    format.interleaveUnit = 1;
}

void ApplyGoalDefaults(ProductionSettings& settings, const GoalJobFacts& job, bool highDataRate)
{
    // Done apart from the switch because the companion goes beside the main output, whatever type
    // that is.
    if (settings.general.layoutFlagA)
        ApplyCompanionDefaults(settings, job);
    switch (settings.tailOptions.goalOutputType) {
    case OutputType::PlayerStream: ApplyPackageDefaults(settings, job); break;
    case OutputType::TimelineEncoder: ApplyProfileDefaults(settings, job); break;
    case OutputType::Player: ApplyPlayerDefaults(settings, job); break;
    case OutputType::Render:
        if (settings.tailOptions.productionGoal == GoalRoadFlow::GoalDisc) {
            // Both levels are raised in the settings before the codec defaults run, since
            // ApplyVideoCodecDefaults reads sizeLevel from there. Set afterwards, they would leave
            // the video under the caps of the old level.
            settings.tailOptions.sizeLevel = kGoalLevels - 1;
            settings.tailOptions.audioQualityLevel = kGoalLevels - 1;
        }
        ApplyVideoCodecDefaults(settings, job, ProbeGoalVideoCodec(), highDataRate);
        DefaultAudioFormat(settings, job);
        break;
    // Other output types keep their settings, apart from the companion's.
    default: break;
    }
}
