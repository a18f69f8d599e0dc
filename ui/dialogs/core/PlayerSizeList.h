#pragma once
// The rows of the player page's size list: one layout per candidate total size, the
// project's own size and the user's custom size (always last), sorted by preview
// size. With a production to size, every row is split into its areas; without one
// (the preset wizard) the rows are labels with rough areas.
#include "ui/dialogs/core/OutputSizeLayout.h"

class ProductionSettings;

struct PlayerSizeListInput {
    bool hasExportJob = true;
    FrameSize projectSize;       // the project's frame size
    FrameSize largestSecondClip; // the largest clip of the second video; 0 x 0 when none
};

inline constexpr FrameSize kPlayerCandidateSizes[] = {{320, 240},  {480, 360},   {640, 480},  {800, 600},
                                                      {1024, 768}, {1280, 1024}, {1600, 1200}};

// The base size the rows are computed from: the project's size, at least 120 high and
// 160 wide (keeping its aspect), at most 3200 wide and 2400 high.
FrameSize PlayerBaseSize(FrameSize projectSize);
// The second area's size: the largest second clip, or the companion width the user
// chose (4:3) where the template needs one; held under the base height.
FrameSize PlayerSecondSize(const PlayerLayoutTemplate& layoutTemplate, const ProductionSettings& settings,
                           FrameSize base, FrameSize largestSecondClip);

OutputSizeLayoutList BuildPlayerSizeList(const PlayerLayoutTemplate& layoutTemplate,
                                         const ProductionSettings& settings, const PlayerSizeListInput& input);
