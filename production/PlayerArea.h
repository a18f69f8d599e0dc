#pragma once
// The room a packaged output's player takes beside its video: the control bar under
// the picture and the gap above a companion video. A player shown without controls
// is the bare picture and takes neither.
class PlayerPageSettings;

inline constexpr int kPlayerControlBarHeight = 40;
inline constexpr int kPlayerCompanionGap = 8;

// The height of the player's control bar, in pixels.
int GetPlayerAreaHeight(const PlayerPageSettings& page);
// The gap between the player and a companion video shown with it, in pixels.
int GetPlayerAreaExtra(const PlayerPageSettings& page);
