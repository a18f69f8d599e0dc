/*
 * Renders a model into one file and reports how it went. ProduceModelToFile brings the renderer up
 * to date, gives an export job and the back ends to a session, lets the caller attach its display,
 * runs the session and then judges the result by its return value, the job and the disk.
 */
#include "production/session/ModelProduction.h"

#include "document/settings/ProductionSettings.h"
#include "model/timeline/TimelineModel.h"
#include "platform/files/PathHelpers.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "production/session/ProductionSession.h"
#include "production/session/StreamedBackEnds.h"

bool OutputTypeOfPath(const wxString& path, uint32_t* type)
{
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    // Lets Clip.MP4 match mp4 and give type 7; when nothing matches, type is left as it was.
    extension.MakeLower();
    const struct {
        const char* extension;
        uint32_t type;
    } kTypes[] = {{"mp4", 7}, {"mov", 7}, {"avi", 0}, {"wmv", 3}, {"asf", 4},
                  {"gif", 5},  {"swf", 8}, {"flv", 9}, {"mp3", 13}};
    for (const auto& entry : kTypes)
        if (extension == entry.extension) {
            *type = entry.type;
            return true;
        }
    return false;
}

TimelineRenderer* UpToDateRenderer(TimelineModel* model)
{
    // Null also for a renderer of another class, which ProduceModelToFile then reports as an empty
    // timeline.
    auto* renderer = model ? dynamic_cast<TimelineRenderer*>(model->GetRenderer()) : nullptr;
    if (renderer)
        renderer->Update(0);
    return renderer;
}

ModelProductionResult ProduceModelToFile(TimelineModel* model, ProductionSettings& settings,
                                         const wxString& outputPath, const ShowProduction& show)
{
    ModelProductionResult result;
    TimelineRenderer* renderer = UpToDateRenderer(model);
    if (!renderer || renderer->Timeline().Duration() <= 0) {
        result.outcome = ModelProductionResult::Outcome::EmptyTimeline;
        return result;
    }
    wxString folder;
    SplitFolderAndName(outputPath, &folder, nullptr);
    settings.output.format.outputFolder = WithTrailingSeparator(folder);

    ProductionExportJob job;
    job.SetRenderer(renderer);
    job.SetWorkingFolder(settings.output.format.outputFolder);
    StreamedBackEnds backEnds;
    int run = 0;
    {
        ProductionSession session(outputPath, model, &job, &settings);
        session.backEnds = &backEnds;
        // Declared after the session, so it is released first, while session and job still exist.
        const std::shared_ptr<void> view = show(job, session);
        run = session.Run(false);
        result.files = session.outputFiles;
        // Settings with a listing put the output into the listing's sub-folder.
        result.outputPath = session.effectiveOutputPath.empty() ? outputPath : session.effectiveOutputPath;
    }
    // The return value alone is not enough: a failed render sets job.failed, and the file must be
    // there.
    if (run == 1 && !job.failed && FileExists(result.outputPath)) {
        result.outcome = ModelProductionResult::Outcome::Produced;
        return result;
    }
    // The outcome keeps its initial Failed; the job's own text goes before that of the back ends.
    result.failureText = job.FailureText().empty() ? backEnds.FailureText() : job.FailureText();
    return result;
}
