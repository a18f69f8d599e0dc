/*
 * Gathers facts from the wizard's model, media files, export job and settings into plain
 * structures that the goal rules work on. The functions only read the wizard, except
 * RecommendForWizard, which stores its result in the settings. Model, job and renderer may each be
 * null, and the gatherers then fall back on defaults.
 */
#include "ui/wizards/goals/GoalRoadContext.h"

#include <wx/filename.h>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "model/timeline/TimelineModel.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/GoalRoadIds.h"

TimelineFacts TimelineFactsOf(const ProductionWizard& wizard)
{
    TimelineFacts facts;
    facts.playerOnlyContent = wizard.hasMarkedObjects || wizard.hasAnnotations;
    if (const TimelineModel* model = wizard.model) {
        facts.hasSecondVideo = model->GetItemCount(StreamSecondVideo) > 0;
        facts.hasAudio = model->HasAudio();
    }
    uint64_t mediaBytes = 0;
    for (const wxString& file : wizard.mediaFiles) {
        const wxULongLong size = wxFileName::GetSize(file);
        // A file whose size cannot be read adds nothing to the sum.
        if (size != wxInvalidSize)
            mediaBytes += size.GetValue();
    }
    int64_t duration = 0;
    if (wizard.exportJob)
        if (const ProductionRenderer* renderer = wizard.exportJob->GetRenderer())
            duration = renderer->GetTotalDuration();
    // The duration is still 0 here when there is no job or no renderer.
    facts.highDataRate = IsHighDataRate(mediaBytes, duration);
    return facts;
}

void ProjectFrameSize(const ProductionWizard& wizard, int* width, int* height)
{
    *width = 0;
    *height = 0;
    // Width and height were zeroed first, so without a job the caller gets 0 by 0 rather than
    // leftover values.
    if (wizard.exportJob)
        wizard.exportJob->GetFrameSize(width, height);
}

GoalJobFacts GoalJobFactsOf(const ProductionWizard& wizard)
{
    GoalJobFacts job;
    if (wizard.exportJob) {
        const double rate = wizard.exportJob->GetFrameRate();
        // A rate of zero or less is dropped, leaving the structure's initial frame rate.
        if (rate > 0)
            job.frameRate = rate;
    }
    ProjectFrameSize(wizard, &job.width, &job.height);
    if (wizard.exportJob)
        if (TimelineRenderer* renderer = wizard.exportJob->Renderer()) {
            // Only the second video's rate is wanted; the clip size goes into locals so that it
            // does not replace the project's frame size stored above.
            int width = 0, height = 0;
            renderer->GetLargestClipSize(StreamSecondVideo, &width, &height, &job.secondVideoRate, nullptr, false);
        }
    // Without a model, sound is assumed to be present; RoadStateOf does the same.
    job.hasAudio = !wizard.model || wizard.model->HasAudio();
    return job;
}

GoalRoadFlow::RoadState RoadStateOf(const ProductionWizard& wizard)
{
    GoalRoadFlow::RoadState state;
    // Without settings the state keeps all its initial values, including those that come from the
    // wizard itself.
    if (!wizard.settings)
        return state;
    const ProductionSettings& settings = *wizard.settings;
    state.goal = settings.tailOptions.productionGoal;
    state.goalOutputType = settings.tailOptions.goalOutputType;
    state.timelineHasAudio = !wizard.model || wizard.model->HasAudio();
    state.companionRequested = settings.outputList.companionRequested != 0;
    state.annotationsEnabled = AnnotationsEnabled(settings.playerPage) != 0;
    state.presetInUse = wizard.presetInUse;
    // The presence of these two pages is looked up at each call, so the state has to be taken
    // afresh after pages are added or removed.
    state.playerPage = wizard.FindPageById(WizardPage::Player) != nullptr;
    state.featurePage = wizard.FindPageById(WizardPage::GoalFeatures) != nullptr;
    return state;
}

void RecommendForWizard(ProductionWizard& wizard)
{
    // The wizard's settings must be set before this call, as they are dereferenced without the
    // test RoadStateOf makes.
    ProductionSettings& settings = *wizard.settings;
    const GoalAnswers answers = GoalAnswersOf(settings);
    StoreRecommendation(settings, answers.goal,
                        RecommendOutputType(answers, TimelineFactsOf(wizard), wizard.outputName));
}
