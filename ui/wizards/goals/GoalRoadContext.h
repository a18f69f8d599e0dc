#pragma once
// What the goal road's pages read of the wizard: the timeline's facts for the
// recommendation, the production's facts for the defaults, and the state the page
// rules follow.
#include "ui/wizards/core/GoalDefaults.h"
#include "ui/wizards/core/GoalRecommendation.h"
#include "ui/wizards/core/GoalRoadFlow.h"

class ProductionWizard;

TimelineFacts TimelineFactsOf(const ProductionWizard& wizard);
GoalJobFacts GoalJobFactsOf(const ProductionWizard& wizard);
GoalRoadFlow::RoadState RoadStateOf(const ProductionWizard& wizard);
// The recommendation for the wizard's answers, stored in its settings.
void RecommendForWizard(ProductionWizard& wizard);
// The production's frame size.
void ProjectFrameSize(const ProductionWizard& wizard, int* width, int* height);
