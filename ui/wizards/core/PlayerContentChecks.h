#pragma once
// What a player template leaves out of a project, asked before the player page lets
// the user go on, and the least video size on which annotations stay readable.
#include "platform/base/FrameSize.h"

struct PlayerLayoutTemplate;

// The least video area of a player that shows annotations: their boxes and text need
// room beside the pictures they point at.
inline constexpr FrameSize kAnnotationMinimumSize{320, 240};

struct PlayerProjectContent {
    bool markedObjects = false;      // overlay objects only a player can show
    bool annotations = false;        // the project's annotations
    bool secondVideo = false;        // the second video track has clips
    bool exportJob = false;          // a project is produced (not a preset made)
};

// The template has no page for the marked objects or annotations the project holds.
bool LeavesOutPlayerContent(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content);
// The template shows no second video while the project has one.
bool HidesSecondVideo(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content);
// The template has no player bar, so the project's annotations cannot be reached.
bool HidesAnnotations(const PlayerLayoutTemplate& layout, const PlayerProjectContent& content);
// A video area of size leaves annotations readable.
bool FitsAnnotations(FrameSize video);
