/*
 * Puts together the summary text of a production by choosing the writer call that fits each output
 * type, and deletes source files from a given list. WriteSummaryByType handles the main output
 * and, for player types, a companion video ahead of it. WriteExtraOutputsSummary does the same for
 * the extra audio and MPEG-4 outputs. The job is handed on to the writers without being used here.
 */
#include "document/output/ProductionSummaries.h"

#include <wx/filefn.h>

#include "document/DocumentIds.h"
#include "document/settings/SettingsRoles.h"
#include "document/output/SummaryWriters.h"
#include "document/output/OutputType.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

void WriteSummaryByType(wxString& text, const ProductionSettings& settings, const ExportJob* job,
                        SummaryWriters& writers)
{
    const uint32_t type = OutputTypeOf(settings);
    switch (type) {
    case OutputType::Render: case OutputType::Encoder: case OutputType::TimelineEncoder:
    case OutputType::FrameExport: case OutputType::ScreenCodec: case OutputType::Movie: case OutputType::Mpeg4:
    case OutputType::AudioOnly:
        writers.WriteTypeSummary(type, text, settings, job);
        return;
    case OutputType::Player: case OutputType::PlayerStream: case OutputType::PlayerMpeg4:
        break;
    // Animation, the render copies 1, 2 and 10, and unknown values leave the text untouched.
    default:
        return;
    }
    // The companion is written into a text of its own, then added between the two headings.
    // Without a companion neither heading appears.
    if (CompanionVideoOn(settings)) {
        const CompanionOutputSettings& companion = settings.companion;
        wxString companionText;
        if (CompanionOutputTypeOf(settings) == OutputType::PlayerMpeg4)
            writers.WritePlayer14Summary(companionText, companion.sectionE8, companion.playerPage, companion.output, job);
        else
            writers.WritePlayerSummary(companionText, companion.output, companion.playerPage, companion.package, job,
                                       true);
        text << LoadResourceString(kStrSummaryCompanionHeading) << companionText << "\n"
             << LoadResourceString(kStrSummaryMainHeading);
    }
    if (type == OutputType::PlayerMpeg4)
        writers.WritePlayer14Summary(text, settings.sectionE8, settings.playerPage, settings.output, job);
    else
        writers.WritePlayerSummary(text, settings.output, settings.playerPage, settings.package, job, false);
}

void WriteExtraOutputsSummary(wxString& text, const ProductionSettings& settings, const ExportJob* job,
                              SummaryWriters& writers)
{
    // One line break sets the extras apart, even when both are on.
    if (ExtraAudioOutputOn(settings) || ExtraMpeg4OutputOn(settings))
        text << "\n";
    if (ExtraAudioOutputOn(settings)) {
        text << LoadResourceString(kStrExtraAudioSummary);
        // The type is passed explicitly because the settings' own output type is that of the main
        // output.
        writers.WriteTypeSummary(13, text, settings, job);
    }
    if (ExtraMpeg4OutputOn(settings)) {
        text << LoadResourceString(kStrExtraMpeg4Summary);
        writers.WriteTypeSummary(12, text, settings, job);
    }
}

void DeleteSourceFiles(const std::vector<wxString>& files)
{
    // The existence test lets a file that is already gone, or is listed twice, be skipped.
    for (const wxString& file : files)
        if (FileExists(file))
            wxRemoveFile(file);
}
