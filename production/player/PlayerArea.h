#pragma once
// The room a packaged output's player takes beside its video: the control bar under
// the picture and the gap above a companion video. A player shown without controls
// is the bare picture and takes neither. Where the areas of a player go: the preview
// of a player and the page of a produced one place them alike.
#include "platform/base/FrameSize.h"
#include "platform/base/PixelRect.h"

class PlayerPageSettings;
class ProductionSettings;

inline constexpr int kPlayerControlBarHeight = 40;
inline constexpr int kPlayerCompanionGap = 8;

// The height of the player's control bar, in pixels.
int GetPlayerAreaHeight(const PlayerPageSettings& page);
// The gap between the player and a companion video shown with it, in pixels.
int GetPlayerAreaExtra(const PlayerPageSettings& page);

// The player bar's height of the settings, 0 without settings.
int PlayerBarHeight(const ProductionSettings* settings);
// The second area sits inside the video (placement 1 on a player with annotations):
// it takes no width of its own.
bool SecondAreaInset(const ProductionSettings* settings);

struct PlayerAreaShape {
    FrameSize video;
    FrameSize second;          // ignored unless secondShown
    bool secondShown = false;  // the player has a second area
    bool besideVideo = false;  // the second area stands beside the video whether inset or not
    bool inset = false;        // SecondAreaInset
    int bar = 0;               // the player bar's height; 0: no bar
};

// The areas in pixels from the player's top left corner.
struct PlayerAreas {
    FrameSize total;
    PixelRect video;
    PixelRect second; // 0 x 0 without a second area
    PixelRect bar;    // 0 high without a bar
    bool secondBeside = false;
};

// The player's areas: the video at the top left, the bar under it, and the second area
// beside the video or, inset, in the video's lower right corner (never larger than it).
PlayerAreas PlacePlayerAreas(const PlayerAreaShape& shape);
