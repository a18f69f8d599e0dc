/*
 * Builds the list of frame sizes offered for a goal, picks the proposed entry, and answers the
 * size warning and the stored height for a chosen size. BuildGoalSizeList takes the fitted
 * standards the goal allows, finds or inserts the project's size, trims larger sizes from the
 * front and only then chooses the default. Standards are known by their position in
 * kStandardSizes, so that table, kMiddleStandard and OfferedStandards must change together.
 */
#include "ui/wizards/core/GoalSizeList.h"

#include <algorithm>
#include <cmath>

#include "ui/wizards/core/GoalRoadFlow.h"
#include "ui/wizards/core/GoalRoadTexts.h"

namespace {

using namespace GoalRoadFlow;

constexpr GoalFrameSize kStandardSizes[] = {{160, 120}, {320, 240}, {480, 360},
                                            {640, 480}, {800, 600}, {1024, 768}};
constexpr int kMiddleStandard = 3;
// Wider than this the width is kept and the height follows, else the other way.
constexpr float kWidthKeptAbove = 4.0f / 3.0f;

// 90 becomes 92, while 92 stays as it is.
int RoundUpTo4(int value)
{
    return (value + 3) / 4 * 4;
}

// Strict on both sides: a size that shares one side with the other is not larger.
bool LargerInBoth(GoalFrameSize a, GoalFrameSize b)
{
    return a.width > b.width && a.height > b.height;
}

std::vector<int> OfferedStandards(int goal)
{
    // Entries run from largest to smallest, the order that insertion and trimming rely on. An
    // empty list leaves the project's size as the one choice.
    switch (goal) {
    case GoalWeb: case GoalStream: return {3, 2, 1, 0};
    case GoalDisc: case GoalMovie: return {};
    default: return {5, 4, 3, 2, 1, 0};
    }
}

bool SmallOnly(const GoalAnswers& answers)
{
    return answers.option3 && !answers.option1 && !answers.option2;
}

} // namespace

std::vector<GoalFrameSize> FittedStandardSizes(int projectWidth, int projectHeight)
{
    const float ratio = projectWidth > 0 && projectHeight > 0
                            ? static_cast<float>(projectWidth) / static_cast<float>(projectHeight)
                            : kWidthKeptAbove;
    std::vector<GoalFrameSize> sizes;
    for (GoalFrameSize size : kStandardSizes) {
        // At 1920 x 1080 the 640 entry keeps its width and becomes 640 x 360; 160 x 90 is then
        // rounded up to 160 x 92.
        if (ratio > kWidthKeptAbove)
            size.height = static_cast<int>(std::lround(size.width / ratio));
        else
            size.width = static_cast<int>(std::lround(ratio * size.height));
        sizes.push_back({RoundUpTo4(std::max(size.width, 1)), RoundUpTo4(std::max(size.height, 1))});
    }
    return sizes;
}

GoalSizeChoices BuildGoalSizeList(int projectWidth, int projectHeight, const GoalAnswers& answers)
{
    const std::vector<GoalFrameSize> fitted = FittedStandardSizes(projectWidth, projectHeight);
    const GoalFrameSize project{projectWidth, projectHeight};
    GoalSizeChoices result;
    std::vector<int> origins; // standard entry of each choice, -1 for the project's
    for (int entry : OfferedStandards(answers.goal)) {
        result.sizes.push_back(fitted[entry]);
        origins.push_back(entry);
    }
    auto found = std::find(result.sizes.begin(), result.sizes.end(), project);
    if (found != result.sizes.end()) {
        result.projectIndex = static_cast<int>(found - result.sizes.begin());
    } else {
        // Position 0 stands when no gap is found, as for a project larger than the offered
        // standards.
        size_t at = 0;
        for (size_t i = 0; i < result.sizes.size(); ++i) {
            // Past the last entry the neighbour is 0 x 0, so a project smaller than all standards
            // can still be placed at the end.
            const GoalFrameSize next = i + 1 < result.sizes.size() ? result.sizes[i + 1] : GoalFrameSize{};
            if (LargerInBoth(result.sizes[i], project) && LargerInBoth(project, next)) {
                at = i + 1;
                break;
            }
        }
        result.sizes.insert(result.sizes.begin() + static_cast<long>(at), project);
        origins.insert(origins.begin() + static_cast<long>(at), -1);
        result.projectIndex = static_cast<int>(at);
    }
    // Both vectors shrink together and projectIndex follows. For the web goal a 400 x 300 project
    // is inserted at 2, then 640 x 480 and 480 x 360 go and it ends at 0.
    while (!result.sizes.empty() && LargerInBoth(result.sizes.front(), project)) {
        result.sizes.erase(result.sizes.begin());
        origins.erase(origins.begin());
        --result.projectIndex;
    }
    const auto middle = std::find(origins.begin(), origins.end(), kMiddleStandard);
    // The middle standard may not be offered or may have been trimmed; the project's size then
    // takes its place.
    const int middleIndex =
        middle != origins.end() ? static_cast<int>(middle - origins.begin()) : result.projectIndex;
    if (SmallOnly(answers))
        result.defaultIndex = middleIndex;
    else if (answers.goal == GoalWeb || answers.goal == GoalStream)
        result.defaultIndex = LargerInBoth(fitted[kMiddleStandard], project) ? result.projectIndex : middleIndex;
    else
        result.defaultIndex = result.projectIndex;
    return result;
}

GoalSizeWarning SizeWarningOf(const GoalAnswers& answers, GoalFrameSize chosen, int extraHeight)
{
    // Only the height limit grows by the extra area: with 40 extra lines, 640 x 520 still raises
    // no warning.
    const bool large = chosen.width > 640 || chosen.height > 480 + extraHeight;
    if (!large)
        return {};
    if (answers.goal == GoalWeb)
        return {GoalRoadText::SizeTooLargeFor, GoalRoadText::GoalWeb};
    if (answers.goal == GoalStream)
        return {GoalRoadText::SizeTooLargeFor, GoalRoadText::GoalStream};
    if (SmallOnly(answers))
        return {GoalRoadText::SizeTooLarge, 0};
    return {};
}

std::optional<int> VideoShareOfHeight(int chosenHeight, int forcedHeight, int extraHeight)
{
    if (forcedHeight <= 0 || chosenHeight <= 0)
        return std::nullopt;
    if (extraHeight <= 0)
        return chosenHeight;
    // The product is taken in 64 bits so that it cannot overflow. A chosen height of 520 with 480
    // forced and 40 extra gives 480.
    return static_cast<int>(static_cast<int64_t>(chosenHeight) * forcedHeight / (forcedHeight + extraHeight));
}
