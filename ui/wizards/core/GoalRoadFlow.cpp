/*
 * Maps the goal road's state to the next or previous page id. No history is kept: the back
 * functions work out the previous page afresh from the state passed in, so a change to a forward
 * rule needs its counterpart there. Optional pages are passed over by asking where they would
 * lead.
 */
#include "ui/wizards/core/GoalRoadFlow.h"

#include "document/output/OutputType.h"
#include "ui/wizards/core/GoalRoadIds.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace GoalRoadFlow {

namespace {

// PlayerMpeg4 does not count as a player type here, so it takes the road without the player page.
bool IsPlayerGoalType(int type)
{
    return type == OutputType::Player || type == OutputType::PlayerStream;
}

// The feature page, or where it would lead.
int FeaturePageOr(const RoadState& state)
{
    return state.featurePage ? WizardPage::GoalFeatures : FeatureNext();
}

// The player page, or without it the output location page that follows it.
int PlayerPageOr(const RoadState& state)
{
    return state.playerPage ? WizardPage::Player : WizardPage::GoalLocation;
}

// Shared by SizeNext and AudioNext, so a timeline without sound goes on to the same page. The
// player test comes first, so a share goal with a player type still gets its player page.
int AfterSound(const RoadState& state)
{
    if (IsPlayerGoalType(state.goalOutputType))
        return PlayerPageOr(state);
    if (state.goal == GoalShare || state.goal == GoalStream)
        return WizardPage::GoalLocation;
    return FeaturePageOr(state);
}

} // namespace

int GoalChoiceNext(int goal, const RoadState& state)
{
    if (goal == GoalDisc)
        return FeaturePageOr(state);
    if (goal == GoalMovie)
        return WizardPage::GoalLocation;
    return WizardPage::GoalOptions;
}

int SizeNext(const RoadState& state)
{
    return state.timelineHasAudio ? WizardPage::GoalAudio : AfterSound(state);
}

int AudioNext(const RoadState& state)
{
    return AfterSound(state);
}

int FeatureNext()
{
    return WizardPage::GoalLocation;
}

// Disc goes straight back to the choice, as GoalChoiceNext skips options, size and sound for it.
int FeatureBack(const RoadState& state)
{
    if (state.goal == GoalDisc)
        return WizardPage::GoalChoice;
    if (IsPlayerGoalType(state.goalOutputType) && state.playerPage)
        return WizardPage::Player;
    return state.timelineHasAudio ? WizardPage::GoalAudio : WizardPage::GoalSize;
}

// A preset overrules everything else and leads back to the start page.
int LocationBack(const RoadState& state)
{
    if (state.presetInUse)
        return WizardPage::Start;
    if (state.goal == GoalMovie)
        return WizardPage::GoalChoice;
    const int features = state.featurePage ? WizardPage::GoalFeatures : FeatureBack(state);
    const bool skipsFeatures = state.goal == GoalStream ||
                               (state.goal == GoalShare && !IsPlayerGoalType(state.goalOutputType)) ||
                               (state.goal == GoalWeb && state.annotationsEnabled) || !state.companionRequested;
    if (!skipsFeatures)
        return features;
    if (IsPlayerGoalType(state.goalOutputType) && state.playerPage)
        return WizardPage::Player;
    // Mail and disc return to the feature page even without a companion request. For disc without
    // a feature page, features already holds the goal choice.
    if (state.goal == GoalMail || state.goal == GoalDisc)
        return features;
    return state.timelineHasAudio ? WizardPage::GoalAudio : WizardPage::GoalSize;
}

// The page names do not match the goal names: GoalStream opens DestinationMail, while GoalMail
// opens DestinationLauncher. Share and the custom road take the default.
int DestinationPageOf(int goal)
{
    switch (goal) {
    case GoalWeb: return WizardPage::DestinationFolder;
    case GoalMail: return WizardPage::DestinationLauncher;
    case GoalDisc: return WizardPage::DestinationDisc;
    case GoalStream: return WizardPage::DestinationMail;
    case GoalMovie: return WizardPage::DestinationDevice;
    default: return WizardPage::DestinationOther;
    }
}

} // namespace GoalRoadFlow
