// Learning the noise while the project plays: from a quiet stretch that a worker finds
// in the project's sound, or from the time selection. The stretch plays in the preview;
// when it stops, the noise floor is measured over what played.
#include "ui/panes/ItemParamsPane.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "model/TimeSelectionModel.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "resources/StringTable.h"
#include "ui/hosts/ItemParamsHost.h"
#include "ui/panes/core/SoundPaneIds.h"

namespace {

// The progress bar moves this far at every tick of the worker and starts again when full.
constexpr int kProgressStep = 4;

} // namespace

void ItemParamsPane::OnLearn()
{
    if (m_learning == Learning::Looking) {
        CancelLearning(soundpane::kStrLearningStopped);
        return;
    }
    if (m_learning == Learning::Playing) {
        if (m_learnSelection->GetValue()) {
            FinishLearning();
        } else {
            CancelLearning(soundpane::kStrLearningStopped);
        }
        return;
    }
    if (!Renderer())
        return;
    if (m_findQuiet->GetValue())
        StartLearningFromStretch();
    else
        StartLearningFromSelection();
}

void ItemParamsPane::StartLearningFromStretch()
{
    m_learning = Learning::Looking;
    m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrLookingForQuiet));
    m_progress->SetValue(0);
    ShowLearningControls();
    m_worker.Start(QuietStretchFinder::CollectSoundClips(*m_model));
}

void ItemParamsPane::StartLearningFromSelection()
{
    int64_t first = 0, second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    if (second <= first) {
        GetUserPrompt().Ask(LoadResourceString(soundpane::kStrSelectNoiseFirst), PromptOk | PromptIconInformation);
        return;
    }
    m_learning = Learning::Playing;
    m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrLearningWhilePlaying));
    m_progress->SetValue(0);
    ShowLearningControls();
    if (m_host)
        m_host->PlayPreviewSelection();
}

void ItemParamsPane::OnStretchFound(const QuietStretch& stretch)
{
    if (m_learning != Learning::Looking)
        return;
    if (!stretch.Found()) {
        CancelLearning(soundpane::kStrNoQuietStretch);
        return;
    }
    m_learning = Learning::Playing;
    g_timeSelection.SetSelection(stretch.start, stretch.end, 0);
    m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrLearningWhilePlaying));
    if (m_host)
        m_host->PlayPreviewSelection();
}

void ItemParamsPane::OnLearningTick()
{
    if (m_learning == Learning::Idle)
        return;
    const int next = m_progress->GetValue() + kProgressStep;
    m_progress->SetValue(next >= m_progress->GetRange() ? 0 : next);
}

void ItemParamsPane::OnModeChanged(int mode)
{
    // The stretch has played to its end, or the user stopped it.
    if (m_learning == Learning::Playing && mode == TimeSelectionModel::ModeStopped &&
        g_timeSelection.GetPreviousMode() == TimeSelectionModel::ModePlaying)
        FinishLearning();
}

void ItemParamsPane::FinishLearning()
{
    const bool fromSelection = m_learnSelection->GetValue();
    int64_t first = 0, second = 0;
    g_timeSelection.GetOrderedSelection(&first, &second);
    const int64_t played = m_host ? std::min(m_host->GetPreviewPosition(), second) : 0;
    EndRun();
    if (fromSelection && m_host)
        m_host->StopPreview();
    TimelineRenderer* renderer = Renderer();
    SoundProcessing settings = Current();
    double floorDb = 0.0;
    if (!renderer || played <= first) {
        m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrNothingPlayed));
        return;
    }
    if (Failed(renderer->MeasureNoiseFloor(first, played, &floorDb))) {
        m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrNothingToLearn));
        return;
    }
    settings.noiseFloorDb = floorDb;
    settings.floorLearned = true;
    settings.denoise = true;
    m_denoise->SetValue(true);
    Apply(settings);
    ShowNoiseStatus(settings);
    m_learnStatus->SetLabel(LoadResourceString(soundpane::kStrLearnHint));
}

void ItemParamsPane::CancelLearning(int statusId)
{
    const bool played = m_learning == Learning::Playing;
    EndRun();
    if (played && m_host)
        m_host->StopPreview();
    m_learnStatus->SetLabel(LoadResourceString(statusId));
}

void ItemParamsPane::EndRun()
{
    // Idle first: stopping the preview below must not finish the run a second time.
    m_learning = Learning::Idle;
    m_worker.Stop();
    m_progress->SetValue(m_progress->GetRange());
    ShowLearningControls();
}

void ItemParamsPane::ShowLearningControls()
{
    const bool learning = m_learning != Learning::Idle;
    m_learn->SetLabel(LoadResourceString(learning ? soundpane::kStrStopLearning : soundpane::kStrLearn));
    m_findQuiet->Enable(!learning);
    m_learnSelection->Enable(!learning);
    m_learn->GetParent()->Layout();
}

void ItemParamsPane::OnShown(wxShowEvent& event)
{
    event.Skip();
    // A pane that closes ends its run, and its worker with it.
    if (!event.IsShown() && m_learning != Learning::Idle)
        CancelLearning(soundpane::kStrLearningStopped);
}
