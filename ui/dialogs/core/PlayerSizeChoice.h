#pragma once
// What the player page writes into the settings: the chosen template's switches and
// the chosen size row's areas and totals; and which row stands for the size the
// settings remember. keptSize: the page keeps its choice in the kept fields (a size
// chosen for a goal, not for the packaged player's own settings).
#include "ui/dialogs/core/PlayerSizeList.h"

struct PlayerFrameFacts {
    int barHeight = 0;   // the player bar the production adds under the video
    int frameHeight = 0; // the project's frame height
};

void ApplyPlayerTemplate(ProductionSettings& settings, const PlayerLayoutTemplate& layoutTemplate, bool keptSize);
void ApplyPlayerSize(ProductionSettings& settings, const OutputSizeLayout& row, PlayerFrameFacts facts,
                     bool keptSize);
// The row of the remembered total size, else the custom row when a custom size was
// chosen, else the project's row; -1 for an empty list.
int SelectPlayerSizeRow(const OutputSizeLayoutList& rows, const ProductionSettings& settings, bool keptSize);
// Leaving the page: the preview size of the row and the template the page chose, and
// whether the chapters still get a video each.
void CommitPlayerChoice(ProductionSettings& settings, const OutputSizeLayout& row,
                        const PlayerLayoutTemplate& layoutTemplate);
