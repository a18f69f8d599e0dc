#pragma once
// String-table ids of the timeline editor's texts.

inline constexpr int kStringSplitAtStart = 154;       // a clip cannot be split at its start
inline constexpr int kStringSplitAtClipEnd = 289;     // nor at its end or the timeline's end
inline constexpr int kStringSplitInTransition = 290;  // nor inside a transition
inline constexpr int kStringTransitionTooltip = 235;   // "Transition: "
inline constexpr int kStringMarkerTooltip = 253;       // time, name
inline constexpr int kStringUnnamed = 431;             // an entry without a name
inline constexpr int kStringItemTimes = 495;           // start, end, duration
inline constexpr int kStringDeleteListEntry = 757;     // asked before a list entry is deleted
inline constexpr int kStringCaptionTooltip = 1045;     // text, time
inline constexpr int kStringDeleteCaption = 1047;      // asked before a caption is deleted
inline constexpr int kStringClipEdit = 1333;           // undo text of a clip pressed for an edit
inline constexpr int kStringEntriesTooClose = 1612;    // a dropped entry too close to another
inline constexpr int kStringDeleteElement = 3080;      // undo text of the Delete key
