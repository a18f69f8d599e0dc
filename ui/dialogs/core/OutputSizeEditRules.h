#pragma once
// What the output size dialog does with one typed value: the checks that refuse it
// (a text id and the limit it names) or the layout that follows from it. The user
// chooses either the total size (the areas follow) or the video and second areas
// (the total follows); the aspect checks tie a height to its width.
#include "ui/dialogs/core/OutputSizeLayout.h"

class ProductionSettings;

struct OutputSizeState {
    OutputSizeLayout layout;
    PlayerLayoutTemplate layoutTemplate;
    double videoAspect = 4.0 / 3.0;
    double secondAspect = 4.0 / 3.0;
    const ProductionSettings* settings = nullptr;
    bool keepVideoAspect = true;
    bool keepSecondAspect = true;
};

struct SizeEditResult {
    int refusalId = 0;       // 0: accepted
    int refusalLimit = 0;    // the number the refusal names
    bool heightRefused = false;
    bool changed = false;    // the sizes the preview shows changed
    bool Accepted() const { return refusalId == 0; }
};

namespace OutputSizeEditRules {

// The largest video width and second width, for limits turned into heights.
inline constexpr double LargestVideoWidth = 3200.0;
inline constexpr double LargestSecondWidth = 1600.0;
// The height of a second area that stands below the video, per pixel of its width.
inline constexpr double SecondHeightPerWidth = 0.75;

// Each changes state.layout only when it accepts the value.
SizeEditResult TypeTotal(OutputSizeState& state, int width, int height);
SizeEditResult TypeVideoWidth(OutputSizeState& state, int width);
SizeEditResult TypeVideoHeight(OutputSizeState& state, int height);
SizeEditResult TypeSecondWidth(OutputSizeState& state, int width);
SizeEditResult TypeSecondHeight(OutputSizeState& state, int height);
// The second-width slider moved to position; areasEdited is the state of the check
// that switches the dialog to editing the areas.
void MoveSecondWidth(OutputSizeState& state, int position, bool areasEdited);

// The slider's range for the layout.
SecondWidthRange SliderRange(const OutputSizeState& state);
// The second area is shown in its edits (beside the video, or not inset).
bool SecondAreaShown(const OutputSizeState& state);

} // namespace OutputSizeEditRules
