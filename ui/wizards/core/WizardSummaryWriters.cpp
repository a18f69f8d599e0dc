// The writers of the render-to-file, encoder, GIF, screen-codec, movie, MPEG-4 and
// sound-only outputs.
#include "ui/wizards/core/WizardSummaryWriters.h"

#include <algorithm>
#include <cmath>

#include "document/settings/AudioRowTable.h"
#include "document/output/OutputSize.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "document/settings/WaveFormatBlocks.h"
#include "platform/avi/CompressorRegistry.h"
#include "platform/avi/FourCC.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"
#include "ui/wizards/core/SummaryLines.h"
#include "ui/wizards/core/SummaryStringIds.h"

namespace {

using namespace SummaryText;

// Fixed names and values of these writers.
const wxString kPcmName = "PCM";
const wxString kPalette256 = "256 colours";
// DepthText picks the entry for depths 34, 36 and 40, which are 32 plus the grey bits: 34 leaves 2
// bits, hence 4 greys.
const char* const kGreyNames[] = {"4 greys", "16 greys", "256 greys"};
// Indexed by format number minus 2, so the order has to follow the stored numbers; see
// GifColourFormatName.
const char* const kGifColourFormats[] = {"256 colours, adaptive", "256 colours, web", "128 colours",
                                         "64 colours",            "32 colours",       "16 colours",
                                         "2 colours"};
const wxString kAutomaticRate = "automatic";
const wxString kMpeg4Codec = "H.264";
const wxString kMpeg4AudioCodec = "AAC";
const wxString kMpeg4AudioFormat = "44.1 kHz stereo";
const wxString kRenderRateText = "as the project";
constexpr double kDefaultRenderRate = 30.0;
constexpr double kMovieRateScale = 1.0 / 65536.0; // 16.16 fixed point
constexpr double kRateRoundingAddend = 0.5;

uint16_t Le16(const std::vector<uint8_t>& block, size_t at)
{
    // Low byte first: 0x44 then 0xAC reads as 0xAC44, or 44100. A read past the end of the block
    // gives 0 instead of touching memory outside it.
    return block.size() >= at + 2 ? static_cast<uint16_t>(block[at] | block[at + 1] << 8) : 0;
}
uint32_t Le32(const std::vector<uint8_t>& block, size_t at)
{
    // The high half is widened to unsigned before the shift, since a 16-bit value promoted to int
    // could overflow into the sign bit.
    return block.size() >= at + 4 ? Le16(block, at) | static_cast<uint32_t>(Le16(block, at + 2)) << 16 : 0;
}

// "22.05 kHz, 16 bit, mono, 43 kB/s" for an audio format block (the default PCM
// format for a block that is missing or damaged).
wxString AudioDetails(const std::vector<uint8_t>& block)
{
    // The fields are read at the fixed offsets of a WAVEFORMATEX: channels at 2, sample rate at 4,
    // bytes per second at 8 and bits per sample at 14. Replacing an incomplete block first keeps
    // the line from showing zeros.
    const std::vector<uint8_t> format = IsCompleteWaveFormat(block) ? block : DefaultPcmFormat();
    const uint32_t rate = Le32(format, 4);
    const uint16_t bits = Le16(format, 14);
    const uint32_t bytesPerSecond = Le32(format, 8);
    wxString details = wxString::Format("%g kHz", rate / 1000.0);
    if (bits)
        details += wxString::Format(", %u bit", bits);
    details += ", " + LoadResourceString(Le16(format, 2) == 1 ? Mono : Stereo);
    // The shift divides by 1024, so 44100 bytes per second shows as 43. Anything under 2048 shows
    // as 1, which keeps very low rates from appearing as 0.
    details += wxString::Format(", %u kB/s", bytesPerSecond < 2048 ? 1u : bytesPerSecond >> 10);
    return details;
}

wxString CompressorDescription(uint32_t handler)
{
    // A record without a handler is described as this one, and passes through the same registry
    // lookup as a stored handler.
    if (handler == 0)
        handler = FourCC("rkvd");
    if (handler == FourCC("DIB "))
        return LoadResourceString(WizardText::Uncompressed);
    const CompressorInfo* info = CompressorRegistry::Find(handler);
    // The null test comes first and also protects the description read below. A compressor that is
    // registered but not available is reported as unknown too.
    if (!info || !CompressorRegistry::IsAvailable(handler))
        return LoadResourceString(CompressorUnknown);
    // An entry without a description is shown by its four-character code.
    return info->description ? wxString(info->description) : wxString(FourCCText(handler));
}

// The colour line's value for a depth in bits.
void DepthText(SummaryLines& lines, int depth, bool withGreys)
{
    switch (depth) {
    case 1: lines.String(Colours2); return;
    case 2: lines.String(Colours4); return;
    case 4: lines.String(Colours16Palette); return;
    // The flag tells the two callers apart: WriteType7 passes true and gets the string resource,
    // WriteType0 passes false and gets the fixed palette text.
    case 8: withGreys ? lines.String(Colours256) : lines.Text(kPalette256); return;
    case 16: lines.String(Colours16); return;
    case 24: lines.String(Colours24); return;
    case 32: lines.String(Colours32); return;
    case 34: case 36: case 40:
        if (withGreys)
            lines.Text(kGreyNames[depth == 34 ? 0 : depth == 36 ? 1 : 2]).String(Grey);
        return;
    default:
        // With greys on, an unlisted depth adds nothing, so WriteType7 deals with a depth of 0
        // before it calls. With greys off, the text depends on whether there is a job.
        if (!withGreys)
            lines.String(lines.Job() ? CompressorUnknown : SummaryText::Unknown);
        return;
    }
}

void WriteSoundLines(SummaryLines& lines, bool included, const wxString& name, const wxString& details)
{
    // When sound is left out, the name is ignored and the format line below is skipped, so callers
    // may prepare both values without checking first.
    lines.Label(SoundLabel).Text(Summary::ValueSeparator).Text(included ? name : LoadResourceString(NoSound)).End();
    if (included && !details.empty()) // the project's own sound has no format of its own to name
        lines.Label(SoundFormatLabel).Text(details).End();
}

void WriteType0(SummaryLines& lines, const ProductionSettings& settings)
{
    const OutputFormatRecord& format = settings.output.format;
    lines.Label(CompressorLabel).Text(CompressorDescription(format.videoCodecHandler)).End();
    lines.Label(ColoursLabel);
    // A stored depth wins over the project's. Without either, 0 reaches DepthText and ends in its
    // default case.
    DepthText(lines, format.colourDepth ? format.colourDepth : lines.SourceDepth(), false);
    lines.End();
    // The rate is looked for in three places: the record, then the project, then the fixed 30. The
    // last step keeps RateLine from printing its unknown text for a summary made without a job.
    double rate = WholeRate(format.videoFrameRate);
    if (rate == 0)
        rate = lines.SourceRate();
    lines.RateLine(rate == 0 ? kDefaultRenderRate : rate);
    lines.SizeLine(format);
    // Without a chosen format the sound keeps the project's.
    wxString name = format.audioFormatName, details;
    // An empty name leaves details empty as well, and that is what makes WriteSoundLines drop the
    // format line.
    if (name.empty())
        name = LoadResourceString(ProjectSound);
    else
        details = AudioDetails(settings.output.pcmFormat);
    // The test is on the stored name, so only an exact match gets the extra word; the project's
    // sound text is left as it is.
    if (name == kPcmName)
        name += LoadResourceString(Uncompressed);
    WriteSoundLines(lines, format.includeAudio != 0, name, details);
    if (!format.includeAudio)
        return;
    lines.Label(InterleaveLabel);
    // The interleave line is reached only when sound is included. A unit other than 0 counts in
    // milliseconds, 0 in frames.
    if (format.interleaveEnabled)
        lines.Text(wxString::Format(LoadResourceString(InterleaveEvery), format.interleaveInterval,
                                    LoadResourceString(format.interleaveUnit ? IntervalMilliseconds : IntervalFrames)));
    else
        lines.String(No);
    lines.End();
}

wxString EncoderProfileName(uint32_t choice, std::span<const int64_t> rates)
{
    // A choice past the end of the table means the stream is off. As the choice is unsigned, a
    // stored -1 becomes a huge number and lands here too.
    if (choice >= rates.size())
        return LoadResourceString(IDS_ENCODER_STREAM_OFF);
    // The table's rates are divided by 1000 for display, so an entry of 64000 would show as 64.
    return FormatResourceString(IDS_ENCODER_PROFILE, static_cast<int>(rates[choice] / 1000));
}

// The names of the rate slots that are set, each followed by the list separator.
wxString SlotList(const std::array<int, 9>& slots, const std::array<uint32_t, 8>& kbps)
{
    wxString list;
    for (size_t position = 0; position < slots.size(); ++position) {
        // Position 4 has no stored rate, so it is skipped even if its slot is set. Later positions
        // read one index lower: position 5 takes kbps[4] and position 8 takes kbps[7], the same
        // mapping as RateIndexOfPosition.
        if (position == 4 || !slots[position])
            continue;
        list += FormatResourceString(BitRateFormat, kbps[position < 4 ? position : position - 1]) +
                Summary::ListSeparator;
    }
    return list;
}

void WriteType3(SummaryLines& lines, const ProductionSettings& settings)
{
    const EncoderDllSettings& encoder = settings.encoderDll;
    lines.SizeLine(settings.output.format);
    lines.Label(RatesLabel).String(encoder.encoderMultiRate ? SeveralRates : OneRate).End();
    // The slot choices come from the encoder record but their bit rates from the screen codec
    // record, so both outputs show the same rates.
    lines.Label(SlotsLabel).Text(Summary::LabelSeparator)
        .Text(SlotList(encoder.encoderRateSlots, settings.screenCodec.rateSlotKbps)).End();
    lines.Label(SoundFormatLabel).Text(EncoderProfileName(encoder.encoderAudioChoice, EncoderDllJob::kAudioProfiles))
        .End();
    lines.Label(VideoLabel).Text(EncoderProfileName(encoder.encoderVideoChoice, EncoderDllJob::kVideoProfiles)).End();
    lines.Label(TwoPassLabel).YesNo(encoder.encoderOption335 != 0).End();
    lines.Label(Option336Label).YesNo(encoder.encoderOption336 != 0).End();
}

void WriteType4(SummaryLines& lines, const ProductionSettings& settings)
{
    lines.SizeLine(settings.output.format);
    lines.Label(ProfileLabel).Text(settings.smallOptions.wmProfileName).End();
    lines.Label(ProfileOptionLabel).YesNo(settings.smallOptions.option2 != 0).End();
}

void WriteType5(SummaryLines& lines, const ProductionSettings& settings)
{
    const OptionSettingsA& gif = settings.optionsA;
    lines.Label(ColoursLabel);
    if (gif.frameExportColourFormat == 0)
        lines.String(SummaryText::Unknown);
    else
        lines.Text(GifColourFormatName(gif.frameExportColourFormat));
    lines.End();
    // A rate of 0 (0/0 too) stands for the project's own.
    const uint32_t rate = WholeRate(gif.frameExportRate);
    // If the project's rate is 0 as well, RateLine writes its unknown text.
    lines.RateLine(rate ? rate : lines.SourceRate());
    lines.Label(KeyFramesLabel);
    if (gif.frameExportKeyInterval)
        lines.Text(wxString::Format(LoadResourceString(KeyFramesEvery), gif.frameExportKeyInterval));
    else
        lines.String(KeyFramesAuto);
    lines.End();
    lines.Label(PlaybackLabel).String(gif.frameExportOption347 ? PlaybackLoops : PlaybackOnce);
    // This is added to the playback line, so it has to come before End.
    if (gif.frameExportOption349)
        lines.String(Optimised);
    lines.End();
    lines.Label(Option350Label).YesNo(gif.frameExportOption350 != 0).End();
    lines.SizeLine(settings.output.format);
}

void WriteType6(SummaryLines& lines, const ProductionSettings& settings)
{
    const ScreenCodecSettings& screen = settings.screenCodec;
    lines.Label(SlotsLabel).Text(Summary::LabelSeparator).Text(SlotList(screen.screenRateSlots, screen.rateSlotKbps))
        .End();
    lines.Label(SoundFormatLabel).Text(EncoderProfileName(screen.screenAudioChoice, EncoderDllJob::kAudioProfiles))
        .End();
    lines.Label(ColoursLabel);
    // A variant other than 0 overrides the project's depth. A value without a case, such as 24,
    // leaves only the label on the line.
    switch (screen.screenColourVariant ? static_cast<int>(screen.screenColourVariant) : lines.SourceDepth()) {
    case 16: lines.String(Screen16); break;
    case 12: lines.String(Screen12); break;
    case 9: lines.String(Screen9); break;
    default: break;
    }
    lines.End();
    // A rate of 0 is the project's own, rounded to whole frames as the output takes it.
    uint32_t shown = WholeRate(screen.screenFrameRate);
    // Adding a half before the cast rounds to the nearest frame: 29.97 becomes 30.47 and then 30.
    // The clamp keeps the value within what the cast can hold. A source rate of 0 becomes 0.5 and
    // then 0, which selects the automatic text below.
    if (shown == 0)
        shown = static_cast<uint32_t>(std::clamp(lines.SourceRate() + kRateRoundingAddend, 0.0, 1e6));
    lines.Label(RateLabel).Text(Summary::LabelSeparator)
        .Text(shown ? wxString::Format(Summary::RateFormat, static_cast<double>(shown)) : kAutomaticRate).End();
    lines.SizeLine(settings.output.format);
    lines.Label(BitRateLabel).Text(wxString::Format(LoadResourceString(BitRateFormat), screen.screenBitRate / 1000))
        .End();
    lines.Label(Option355Label).Text(wxString::Format(LoadResourceString(Option355Format), screen.screenOption355))
        .End();
}

void WriteType7(SummaryLines& lines, const ProductionSettings& settings)
{
    const QuickTimeExportSettings& movie = settings.quickTime;
    lines.Label(CompressorLabel);
    movie.qtCodecName.empty() ? lines.String(CompressorUnknown) : lines.Text(movie.qtCodecName);
    lines.End();
    lines.Label(ColoursLabel);
    const int depth = movie.qtDepth ? movie.qtDepth : lines.SourceDepth();
    if (depth == 0)
        lines.String(lines.Job() ? CompressorUnknown : SummaryText::Unknown);
    else
        DepthText(lines, depth, true);
    lines.End();
    // The stored rate is 16.16 fixed point: 983040 divided by 65536 is 15. The scale is a power of
    // two, so whole rates come out exact.
    double rate = movie.qtFrameRate * kMovieRateScale;
    if (rate == 0)
        rate = lines.SourceRate();
    lines.RateLine(rate);
    lines.SizeLine(settings.output.format);
    wxString name = movie.qtAudioName.empty() ? LoadResourceString(None) : movie.qtAudioName;
    // Comparing with the resource text covers both an empty stored name, replaced just above, and
    // a stored name that already equals it.
    if (name == LoadResourceString(None))
        name += LoadResourceString(Uncompressed);
    // The sample rate is 16.16 as well; the shift keeps the whole hertz, so 44100 shows as 44.1
    // kHz.
    wxString details = wxString::Format("%g kHz", (movie.qtSampleRate >> 16) / 1000.0);
    if (movie.qtSampleBits)
        details += wxString::Format(", %d bit", movie.qtSampleBits);
    details += ", " + LoadResourceString(movie.qtChannels == 1 ? Mono : Stereo);
    WriteSoundLines(lines, movie.qtIncludeAudio != 0, name, details);
}

void WriteType12(SummaryLines& lines, const ProductionSettings& settings)
{
    lines.Label(CompressorLabel).Text(kMpeg4Codec).End();
    lines.Label(RateLabel).Text(Summary::LabelSeparator);
    if (lines.Job()) {
        const double rate = std::clamp(lines.Job()->GetRendererFrameRate() + kRateRoundingAddend, 0.0, 1e6);
        // The first clamp makes the cast to int valid, the second keeps the shown rate within 1 to
        // 30. A rate of 59.94 rounds to 60 and shows as 30; 0.2 becomes 0 and shows as 1.
        lines.Text(wxString::Format(Summary::IntFormat, std::clamp(static_cast<int>(rate), 1, 30)));
    } else {
        lines.Text(kRenderRateText);
    }
    lines.End();
    // The project's size when the record asks for it, else the variant's, the picture's
    // aspect kept (as the output's settings are made when it is produced).
    OutputFormatRecord format = settings.output.format;
    // The variant's box goes into a local copy as a custom size, so SizeLine can treat it like any
    // other format and the caller's settings stay unchanged.
    if (format.sizeMode != 0) {
        const FrameSize box = Mpeg4VariantSize(format.mpeg4Variant);
        format.sizeMode = 2;
        format.customWidth = box.width;
        format.customHeight = box.height;
    }
    // Set after the branch, so it holds for the project's size and for a variant alike.
    format.keepAspectRatio = 1;
    lines.SizeLine(format);
    lines.Label(SoundLabel).Text(Summary::ValueSeparator).Text(kMpeg4AudioCodec).End();
    lines.Label(SoundFormatLabel).Text(kMpeg4AudioFormat).End();
}

void WriteType13(SummaryLines& lines, const ProductionSettings& settings)
{
    const OutputSettings& output = settings.output;
    lines.Label(AudioOnlyLabel).Text(AudioRowText(SoundOnlyFormatOf(output.compressedFormat, output.extraAudioRow))).End();
}

} // namespace

wxString GifColourFormatName(uint32_t format)
{
    // Formats 2 to 8 map to entries 0 to 6: 2 gives the adaptive palette and 8 gives 2 colours.
    // Other numbers give an empty string, and the lower bound also stops the unsigned subtraction
    // from wrapping.
    return format >= 2 && format <= 8 ? wxString(kGifColourFormats[format - 2]) : wxString();
}

void WizardSummaryWriters::WriteTypeSummary(uint32_t type, wxString& text, const ProductionSettings& settings,
                                            const ExportJob* job)
{
    // This holds a reference to the caller's text, so whatever the chosen writer appends lands
    // there directly, after any text already present.
    SummaryLines lines(text, job);
    switch (type) {
    case OutputType::Encoder: WriteType3(lines, settings); break;
    case OutputType::TimelineEncoder: WriteType4(lines, settings); break;
    case OutputType::FrameExport: WriteType5(lines, settings); break;
    case OutputType::ScreenCodec: WriteType6(lines, settings); break;
    case OutputType::Movie: WriteType7(lines, settings); break;
    case OutputType::Mpeg4: WriteType12(lines, settings); break;
    case OutputType::AudioOnly: WriteType13(lines, settings); break;
    // Types without a case of their own are summarised as type 0.
    default: WriteType0(lines, settings); break;
    }
}

wxString SummaryOfType(uint32_t type, const ProductionSettings& settings, const ExportJob* job)
{
    WizardSummaryWriters writers;
    wxString text;
    // Tested before the general player check, so this type gets its own writer whatever that check
    // would answer for it. Only types that fail both tests reach WriteTypeSummary.
    if (type == OutputType::PlayerMpeg4)
        writers.WritePlayer14Summary(text, settings.sectionE8, settings.playerPage, settings.output, job);
    else if (IsPlayerOutputType(type))
        writers.WritePlayerSummary(text, settings.output, settings.playerPage, settings.package, job, false);
    else
        writers.WriteTypeSummary(type, text, settings, job);
    return text;
}
