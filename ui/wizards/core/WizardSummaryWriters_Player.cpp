// The writers of the packaged player outputs (types 8, 9 and 14) and of their
// companion videos.
#include <algorithm>
#include <limits>

#include "document/settings/AudioRowTable.h"
#include "document/settings/OutputSettings.h"
#include "document/settings/PackageSettings.h"
#include "document/settings/PlayerAudioFormats.h"
#include "document/settings/PlayerPageSettings.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/SectionGroupE8.h"
#include "document/settings/SettingsRoles.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/SummaryLines.h"
#include "ui/wizards/core/SummaryStringIds.h"
#include "ui/wizards/core/WizardSummaryWriters.h"
#include "production/encoding/PlayerSound.h"

namespace {

using namespace SummaryText;

// These texts are fixed in the code, unlike the labels and choices, which are loaded from the
// string resources.
const wxString kFlashVideoCodec = "Flash video";
const wxString kMp3CodecText = "MP3";
const wxString kAacAudioFormat = "AAC";
const wxString kQualityUnit = " %";
const wxString kBitRateUnit = " kbit/s";
// Both formats carry their own newline, and the lines built with them are written without a call
// to End().
const char* const kFlagFormat = "%s\n";
const char* const kQualityFormat = "%d\n";
// The fastest rate a player output shows.
constexpr double kMaxPlayerRate = 30.0;
// The quotient of a rate record that means "no rate set".
constexpr uint32_t kUnsetRate = 0;
// The section group's audio rows (type 14).
constexpr int kStreamAudioRates[] = {32, 48, 64, 96, 128, 160, 192};

// The player's rate: the record's own when set, else the source's.
double PlayerRate(const OutputSettings& output, double sourceRate)
{
    // WholeRate only tells whether the record sets a rate; ExactRate supplies the value shown. The
    // cap applies to either origin: an unset rate with a 50 fps source gives 30, while an own rate
    // of 25 stays 25.
    const CodecSettings& rate = output.format.videoFrameRate;
    const double own = WholeRate(rate) != kUnsetRate ? ExactRate(rate) : sourceRate;
    return std::min(own, kMaxPlayerRate);
}

// Yes for links when the player shows them (with or without annotations).
bool LinksOn(const PlayerPageSettings& page)
{
    // Each mode keeps its link choice in a field of its own, so the field of the inactive mode has
    // no effect on the summary.
    return AnnotationsEnabled(page) ? page.option2398 != 0 : page.option1874 != 0;
}

void ControlsLine(SummaryLines& lines, const PlayerPageSettings& page)
{
    // A mode outside 0 to 2 leaves the label without a value, but the line is still ended.
    lines.Label(ControlsLabel);
    switch (PlayerControlsMode(page)) {
    case 0: lines.String(None); break;
    case 1: lines.String(ControlsSimple); break;
    case 2: lines.String(ControlsFull); break;
    default: break;
    }
    lines.End();
}

} // namespace

// Output type Player gets the full list of picture and player options; any other type takes the
// shorter branch with the video codec, rate, quality and bit rate. Both branches then share the
// two sound lines. The last parameter is unnamed because it does not change the text.
void WizardSummaryWriters::WritePlayerSummary(wxString& text, const OutputSettings& output,
                                              const PlayerPageSettings& page, const PackageSettings& package,
                                              const ExportJob* job, bool)
{
    SummaryLines lines(text, job);
    // A colour depth of zero means the record sets none, so the source's depth stands in. The line
    // below shows depths up to 16 as Colours16 and anything above as Colours32, so 24 falls under
    // Colours32.
    const int depth = output.format.colourDepth ? output.format.colourDepth : lines.SourceDepth();
    const double rate = PlayerRate(output, lines.SourceRate());
    const bool type8 = output.format.outputType == OutputType::Player;
    if (type8) {
        lines.Label(ColoursLabel).String(depth < 17 ? Colours16 : Colours32).End();
        lines.RateLine(rate);
        lines.SizeLine(output.format);
        lines.Label(PlayerQualityOnLabel).Text(wxString::Format(kFlagFormat, LoadResourceString(page.option2470 ? Yes : No)));
        // The quality value is listed only when the option in the line above is on.
        if (page.option2470)
            lines.Label(PlayerQualityLabel).Text(wxString::Format(kQualityFormat, page.value2472));
        ControlsLine(lines, page);
        lines.Label(LinksLabel).YesNo(LinksOn(page)).End();
        // As with the links, the auto start choice is read from a different field when annotations
        // are enabled.
        lines.Label(AutoStartLabel).YesNo(AnnotationsEnabled(page) ? page.option1875Alt != 0 : page.option1875 != 0)
            .End();
        lines.Label(ChapterListLabel);
        // Only choice 2 uses text1879, which is inserted into the loaded string. An unlisted
        // choice leaves the label alone on its line.
        switch (page.choice1876) {
        case 0: lines.String(ChapterListOff); break;
        case 1: lines.String(ChapterListOn); break;
        case 2: lines.Text(wxString::Format(LoadResourceString(ChapterListFrom), page.text1879)); break;
        default: break;
        }
        lines.End();
    } else {
        lines.Label(CompressorLabel).Text(kFlashVideoCodec).End();
        lines.RateLine(rate);
        lines.Label(QualityPerFrameLabel).Text(wxString::Format(Summary::IntFormat, package.value2007)).End();
        // A bit rate of zero is shown as unknown rather than as a number.
        lines.Label(PackageBitRateLabel);
        package.bitRate ? lines.Text(wxString::Format(Summary::IntFormat, package.bitRate))
                        : lines.String(SummaryText::Unknown);
        lines.End();
    }
    // The movie and the stream carry MP3 at what their rows name.
    wxString codec = kMp3CodecText;
    const PlayerSound sound = PlayerSoundOf(output, page, package);
    wxString name = AudioRowText({sound.channels, sound.sampleRate, sound.kilobitsPerSecond});
    // Without audio both sound lines still appear: the format line says there is no sound and the
    // quality line has an empty value, replacing what was worked out above.
    if (!output.format.includeAudio) {
        codec = LoadResourceString(NoSound);
        name.clear();
    }
    lines.Label(SoundFormatLabel).Text(codec).End();
    lines.Label(SoundQualityLabel).Text(name).End();
}

void WizardSummaryWriters::WritePlayer14Summary(wxString& text, const SectionGroupE8& section,
                                                const PlayerPageSettings& page, const OutputSettings& output,
                                                const ExportJob* job)
{
    SummaryLines lines(text, job);
    const CodecSettings& rate = output.format.videoFrameRate;
    // The rate is chosen as in PlayerRate but without its cap, so a 50 fps source is shown as 50
    // here.
    lines.RateLine(WholeRate(rate) != kUnsetRate ? ExactRate(rate) : lines.SourceRate());
    lines.Label(StreamKeyFramesLabel).Text(Summary::ValueSeparator)
        .Text(wxString::Format(Summary::IntFormat, section.value2466)).End();
    // The controls line is left out when annotations are enabled; the links line follows in either
    // case.
    if (!AnnotationsEnabled(page))
        ControlsLine(lines, page);
    lines.Label(LinksLabel).YesNo(LinksOn(page)).End();
    lines.Label(StreamRateModeLabel).Text(Summary::ValueSeparator)
        .String(section.streamRateMode == 2 ? StreamByBitRate : StreamByQuality).End();
    if (section.streamRateMode == 1)
        lines.Label(StreamQualityLabel).Text(Summary::ValueSeparator)
            .Text(wxString::Format(Summary::IntFormat, section.streamQuality) + kQualityUnit);
    else
        lines.Label(StreamBitRateLabel).Text(Summary::ValueSeparator)
            .Text(wxString::Format(Summary::IntFormat, section.streamBitRate / 1024) + kBitRateUnit);
    // Ends the quality or bit rate line, which both branches above leave open. The bit rate is
    // divided by 1024 for display, so 131072 is shown as 128.
    lines.End();
    // Unlike WritePlayerSummary, a production without audio gets no sound lines at all.
    if (!output.format.includeAudio)
        return;
    // The stored row is forced into the table's seven entries, 0 to 6, before it is used as an
    // index: -1 shows 32 and 9 shows 192.
    const int row = std::clamp(section.type14AudioRow, 0, static_cast<int>(std::size(kStreamAudioRates)) - 1);
    lines.Label(StreamAudioLabel).Text(Summary::ValueSeparator)
        .Text(wxString::Format("%d", kStreamAudioRates[row]) + kBitRateUnit).End();
    lines.Label(SoundFormatLabel).Text(kAacAudioFormat).End();
}
