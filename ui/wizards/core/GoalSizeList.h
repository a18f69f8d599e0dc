#pragma once
// The frame sizes the goal road's size page offers: six standard sizes fitted to
// the project's aspect ratio, cut to what the goal asks for, with the project's own
// size placed among them, and which of them the page proposes.
#include <optional>
#include <vector>

#include "ui/wizards/core/GoalRecommendation.h"

struct GoalFrameSize {
    int width = 0;
    int height = 0;
    bool operator==(const GoalFrameSize&) const = default;
};

struct GoalSizeChoices {
    std::vector<GoalFrameSize> sizes; // largest first
    int projectIndex = 0;
    int defaultIndex = 0;
};

// The six standard sizes fitted to width x height (a size without area keeps 4:3).
std::vector<GoalFrameSize> FittedStandardSizes(int projectWidth, int projectHeight);
GoalSizeChoices BuildGoalSizeList(int projectWidth, int projectHeight, const GoalAnswers& answers);

// The text id of the warning a chosen size raises for the goal, with the goal text
// it is formatted with (0 for none); extraHeight is what the renderer adds below.
struct GoalSizeWarning {
    int textId = 0;
    int goalTextId = 0;
};
GoalSizeWarning SizeWarningOf(const GoalAnswers& answers, GoalFrameSize chosen, int extraHeight);

// The stored custom height of a chosen height that includes the renderer's extra
// area: the video's share of it. None when the renderer reports no frame height, which
// leaves no share to take (the caller keeps the height it had).
std::optional<int> VideoShareOfHeight(int chosenHeight, int forcedHeight, int extraHeight);
