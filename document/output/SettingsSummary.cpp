/*
 * Builds the summary by appending to the caller's string. A section is a title, a separator and
 * the text of one writer, and the output type picks both title and writer. A companion video runs
 * through the same steps on a copy of the record whose main groups were replaced by the
 * companion's. The flag lines, the notes and the extra outputs come after that and are read from
 * the original record.
 */
#include "document/output/SettingsSummary.h"

#include "document/DocumentIds.h"
#include "document/settings/SettingsRoles.h"
#include "document/output/SummaryWriters.h"
#include "document/output/OutputType.h"
#include "resources/StringTable.h"

namespace {

const char* kSeparatorA = ":\n";
const char* kSeparatorB = "\n";
const char* kSeparatorC = "\n- ";

// pattern with its first two "%s" fields filled in order; a pattern with fewer
// fields keeps its text.
wxString FillPattern(const wxString& pattern, const wxString& first, const wxString& second)
{
    // With the pattern "%s %s" and the texts A and B, the first round appends A and moves to
    // position 2, the second finds the field at 3 and appends a space and B, and the empty rest
    // ends the text.
    wxString text;
    const wxString* fills[] = {&first, &second};
    size_t from = 0;
    for (const wxString* fill : fills) {
        const size_t field = pattern.find("%s", from);
        if (field == wxString::npos)
            break;
        text << pattern.Mid(from, field - from) << *fill;
        // The search goes on in the pattern behind the field, so a "%s" inside a filled-in text is
        // not taken for a field.
        from = field + 2;
    }
    return text + pattern.Mid(from);
}

wxString TitlePattern(int first, int second)
{
    return FillPattern(LoadResourceString(kStrSummaryTitlePattern), LoadResourceString(first),
                       LoadResourceString(second));
}

bool HasOwnSummary(uint32_t type)
{
    // The range test needs the constants from Encoder to PlayerStream to follow each other by
    // value; a new type numbered between them would count as having its own summary.
    return (type >= OutputType::Encoder && type <= OutputType::PlayerStream) || type == OutputType::Mpeg4 ||
           type == OutputType::AudioOnly || type == OutputType::PlayerMpeg4;
}

wxString TitleOf(uint32_t type, bool companion)
{
    switch (type) {
    case OutputType::Encoder: return LoadResourceString(kStrSummaryTitleEncoder);
    case OutputType::TimelineEncoder: return LoadResourceString(kStrSummaryTitleTimelineEncoder);
    case OutputType::FrameExport: return LoadResourceString(kStrSummaryTitleFrameExport);
    case OutputType::ScreenCodec: return LoadResourceString(kStrSummaryTitleScreenCodec);
    case OutputType::Movie: return TitlePattern(kStrSummaryMovieWord, kStrSummaryVideoWord);
    case OutputType::Player: return TitlePattern(kStrSummaryPlayerWord, kStrSummaryVideoWord);
    case OutputType::PlayerStream: return LoadResourceString(kStrSummaryTitlePlayerStream);
    case OutputType::Mpeg4: return TitlePattern(kStrSummaryMpeg4Word, kStrSummaryVideoWord);
    case OutputType::AudioOnly:
        return companion ? LoadResourceString(kStrSummaryAudioWord)
                         : TitlePattern(kStrSummaryAudioWord, kStrSummaryAudioOnly);
    case OutputType::PlayerMpeg4:
        // A companion of type 14 uses the type's own word as the pattern.
        if (companion)
            return FillPattern(LoadResourceString(kStrSummaryPlayerMpeg4Word), LoadResourceString(kStrSummaryMovieWord),
                               LoadResourceString(kStrSummaryVideoWord));
        return TitlePattern(kStrSummaryPlayerMpeg4Word, kStrSummaryVideoWord);
    default: return TitlePattern(kStrSummaryTitleOther, kStrSummaryVideoWord);
    }
}

// The title, separator A and the writer of the record's output type.
void AppendTypeSummary(wxString& text, const ProductionSettings& settings, SummaryWriters& writers,
                       const ExportJob* job, bool companion)
{
    const uint32_t type = OutputTypeOf(settings);
    text << TitleOf(type, companion) << kSeparatorA;
    switch (type) {
    case OutputType::Player: case OutputType::PlayerStream:
        writers.WritePlayerSummary(text, settings.output, settings.playerPage, settings.package, job, companion);
        break;
    // This writer takes no companion flag, so for type 14 a companion differs in its title and in
    // the groups passed, not in the call.
    case OutputType::PlayerMpeg4:
        writers.WritePlayer14Summary(text, settings.sectionE8, settings.playerPage, settings.output, job);
        break;
    default:
        // A type without its own summary is passed as 0, which the writer accepts as the general
        // case; a type such as 5 keeps its number.
        writers.WriteTypeSummary(HasOwnSummary(type) ? type : 0, text, settings, job);
        break;
    }
}

// A copy of settings whose main groups are its companion's.
ProductionSettings CompanionView(const ProductionSettings& settings)
{
    // Working on a copy leaves the caller's record unchanged. Groups not replaced below, such as
    // the output list, keep the main output's values.
    ProductionSettings view = settings;
    const CompanionOutputSettings& companion = settings.companion;
    view.optionsA = companion.optionsA;
    view.output = companion.output;
    view.playerPage = companion.playerPage;
    view.quickTime = companion.quickTime;
    view.encoderDll = companion.encoderDll;
    view.screenCodec = companion.screenCodec;
    view.smallOptions = companion.smallOptions;
    view.package = companion.package;
    view.sectionE8 = companion.sectionE8;
    return view;
}

void AppendFlagLine(wxString& text, int labelId, bool on)
{
    text << LoadResourceString(labelId) << LoadResourceString(on ? kStrSummaryYes : kStrSummaryNo) << kSeparatorB;
}

} // namespace

void ProductionSettingsSummary(wxString& text, ProductionSettings& settings, SummaryWriters& writers,
                               const ExportJob* job)
{
    const uint32_t type = OutputTypeOf(settings);
    // Stored before any text is written, and for the main output's type, not the companion's: type
    // 8 is recorded as 8, a type outside the set as 0.
    settings.tailOptions.goalOutputType = HasOwnSummary(type) ? static_cast<int>(type) : 0;

    const bool companion = CompanionVideoOn(settings);
    // The main heading appears only when a companion section follows, so a single output starts
    // directly with its title.
    if (companion)
        text << LoadResourceString(kStrSummaryMainHeading);
    AppendTypeSummary(text, settings, writers, job, false);
    if (companion) {
        text << LoadResourceString(kStrSummaryCompanionHeading);
        // The view is a temporary that ends with this statement, so a writer must not keep
        // references to the groups it receives.
        AppendTypeSummary(text, CompanionView(settings), writers, job, true);
        text << kSeparatorB;
    }

    // Taken from the original record, so the lines and notes below describe the main output even
    // after a companion section.
    const OutputFormatRecord& format = settings.output.format;
    AppendFlagLine(text, kStrSummaryLabelInterleave, format.interleaveEnabled != 0);
    AppendFlagLine(text, kStrSummaryLabelListing, ListingOn(settings));
    AppendFlagLine(text, kStrSummaryLabelSinglePage, SinglePageOn(settings));
    AppendFlagLine(text, kStrSummaryLabelSecondListing, SecondListingOn(settings));

    const std::pair<bool, int> notes[] = {{format.keepAspectRatio != 0, kStrSummaryNoteA},
                                          {format.sizeOption294 != 0, kStrSummaryNoteB},
                                          {format.includeAudio != 0, kStrSummaryNoteC}};
    // A note brings its own line break in front and none behind, so nothing is added when no note
    // is on.
    for (auto [on, noteId] : notes)
        if (on)
            text << kSeparatorC << LoadResourceString(noteId);

    // One shared break before the extras, to which each extra adds its own. After a note this
    // leaves one blank line, after the flag lines, which already end in a break, two.
    if (ExtraAudioOutputOn(settings) || ExtraMpeg4OutputOn(settings))
        text << kSeparatorB;
    if (ExtraAudioOutputOn(settings)) {
        text << kSeparatorB << TitlePattern(kStrSummaryAudioWord, kStrSummaryAudioOnly) << kSeparatorA;
        // The type is given explicitly because the record's own type is that of the main output;
        // the same holds for the 12 below.
        writers.WriteTypeSummary(13, text, settings, job);
    }
    if (ExtraMpeg4OutputOn(settings)) {
        text << kSeparatorB << TitlePattern(kStrSummaryMpeg4Word, kStrSummaryVideoWord) << kSeparatorA;
        writers.WriteTypeSummary(12, text, settings, job);
    }
}
