// ProductionSession's player page: written before the run's entries, with the
// annotations it shows and the pictures and closing page its looks ask for.
#include <algorithm>
#include <filesystem>

#include "document/output/OutputNaming.h"
#include "document/output/PlayerPageFiles.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/player/CompanionSize.h"
#include "production/player/DescriptionSpans.h"
#include "production/player/PlayerAnnotationBlock.h"
#include "production/player/PlayerPageWriter.h"
#include "production/player/SessionPlayerPage.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"

void ProductionSession::CountRunTarget(const wxString& path)
{
    if (std::find(m_runTargets.begin(), m_runTargets.end(), path) != m_runTargets.end())
        return;
    if (FileExists(path))
        m_targetsBefore.insert(path);
    m_runTargets.push_back(path);
}

bool ProductionSession::WritePlayerPageOf(const wxString& video, const wxString& companion)
{
    int width = 0, height = 0;
    exportJob->GetFrameSize(&width, &height);
    FitOutputSize(settings, &width, &height);
    CountRunTarget(PlayerPagePath(video));
    return WritePlayerAnnotations(video, width, height) && WritePlayerPageFiles(video) &&
           WritePlayerPage(SessionPlayerPageContent(*this, video, companion, {width, height}), *settings);
}

bool ProductionSession::WritePlayerAnnotations(const wxString& video, int width, int height)
{
    const TimelineRenderer* renderer = exportJob->Renderer();
    std::vector<PlayerAnnotation> annotations;
    // The project's annotations go with every player page, whichever template shapes it
    // (the template's own page only decides the wizard's road and looks).
    if (renderer) {
        const int64_t total = renderer->GetDuration();
        annotations = playerannotations::Collect(
            renderer->annotationElements,
            ClippedSpan(0, total, settings->general.rangeStart, settings->general.rangeEnd));
    }
    if (!annotations.empty())
        CountRunTarget(playerannotations::ScriptPath(video));
    fileSet->SetPlayerAnnotations(!annotations.empty());
    return playerannotations::Write(video, annotations, width, height, settings->playerPage.annotationOpacity,
                                    nullptr);
}

bool ProductionSession::WritePlayerPageFiles(const wxString& video)
{
    const wxString folder = WithTrailingSeparator(GetFolderOfPath(video));
    for (const PlayerPageFile& file : PlayerPageFiles(video, *settings)) {
        const wxString target = folder + file.name;
        CountRunTarget(target);
        if (file.source.empty()) {
            // The video's first picture, from the start of the range.
            TimelineRenderer* renderer = exportJob->Renderer();
            const int64_t start = std::max<int64_t>(0, settings->general.rangeStart);
            if (!renderer || renderer->SaveFrameAsImage(start, target, false) != S_OK)
                return false;
            continue;
        }
        std::error_code error;
        if (std::filesystem::equivalent(ToFsPath(file.source), ToFsPath(target), error))
            continue; // the chosen file is already where the page looks for it
        std::filesystem::copy_file(ToFsPath(file.source), ToFsPath(target),
                                   std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            return false;
    }
    return true;
}
