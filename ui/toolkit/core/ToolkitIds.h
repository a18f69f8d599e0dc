#pragma once
// Ids of the UI toolkit: string-table entries, controls and messages.

// File-size texts.
inline constexpr int IDS_SIZE_KILOBYTES = 1670;      // a number of kilobytes
inline constexpr int IDS_SIZE_UNIT_BYTES = 10306;    // whole, separator, fraction in bytes
inline constexpr int IDS_SIZE_UNIT_KILOBYTES = 10307;
inline constexpr int IDS_SIZE_UNIT_MEGABYTES = 10308;
inline constexpr int IDS_SIZE_UNIT_GIGABYTES = 10309;

// Progress dialog: texts.
inline constexpr int IDS_PROGRESS_CONFIRM_CANCEL = 288;       // asked before a run is cancelled
inline constexpr int IDS_PROGRESS_STEP_OF = 2149;             // step k of m
inline constexpr int IDS_PROGRESS_OUTPUT_KEPT = 210501;       // target, kept source
inline constexpr int IDS_PROGRESS_NOTHING_TO_RUN = 210502;    // run title
inline constexpr int IDS_PROGRESS_CANNOT_START = 210503;      // run or step name
inline constexpr int IDS_PROGRESS_STEP_WITHOUT_WORK = 210504; // step name
