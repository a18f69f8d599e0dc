#pragma once
// Ids of the texts of a production's finishing stage: its documents and its result report.

// Chapter documents.
inline constexpr int IDS_CHAPTER_LIST_FAILED = 1510; // %s: the list file
inline constexpr int IDS_CHAPTER_PAGE_FAILED = 61520; // %s: the page file

// The result report.
inline constexpr int IDS_REPORT_YES = 363;
inline constexpr int IDS_REPORT_NO = 364;
inline constexpr int IDS_REPORT_DURATION = 461;          // %d:%02d:%02d
inline constexpr int IDS_REPORT_SIZE = 462;
inline constexpr int IDS_REPORT_SETTINGS = 463;
inline constexpr int IDS_REPORT_FOLDER_FLAG = 61521;
inline constexpr int IDS_REPORT_VIDEO_PART = 466;
inline constexpr int IDS_REPORT_AUDIO_PART = 467;
inline constexpr int IDS_REPORT_PARTS_END = 468;
inline constexpr int IDS_REPORT_FIRST_STATISTIC = 469;   // %u
inline constexpr int IDS_REPORT_SECOND_STATISTIC = 470;  // %u
inline constexpr int IDS_REPORT_COMPRESSION_END = 471;
inline constexpr int IDS_REPORT_OUTPUT_SIZE = 473;       // %d x %d
inline constexpr int IDS_REPORT_SUBFOLDER_FLAG = 61522;
inline constexpr int IDS_REPORT_LISTING_FLAG = 61523;
inline constexpr int IDS_REPORT_CHAPTERS_FLAG = 61524;
inline constexpr int IDS_REPORT_GENERIC_TASK = 889;
inline constexpr int IDS_REPORT_SECOND_PAGE = 890;
inline constexpr int IDS_REPORT_FIRST_PAGE = 891;
inline constexpr int IDS_REPORT_MOVIE = 892;
inline constexpr int IDS_REPORT_TOTAL = 893;
inline constexpr int IDS_REPORT_PRESET = 962;
inline constexpr int IDS_REPORT_COMPANION_SIZE = 1166;   // %d x %d
inline constexpr int IDS_REPORT_PLAYER_SIZE = 1177;      // %d x %d
inline constexpr int IDS_REPORT_COMPANION_VIDEO = 1944;
inline constexpr int IDS_REPORT_FILE_DURATION = 1502;    // %s, %d:%02d:%02d
inline constexpr int IDS_REPORT_FILE = 1504;             // %s
inline constexpr int IDS_REPORT_FILE_FIRST_STATISTIC = 1506;  // %u
inline constexpr int IDS_REPORT_FILE_SECOND_STATISTIC = 1508; // %u
inline constexpr int IDS_REPORT_NAMED_FILE = 3065;       // %s
inline constexpr int IDS_REPORT_DURATION_WITH_FILES = 3066; // %d:%02d:%02d

// The choice of package picture that takes the picture from the video.
inline constexpr int IDS_PICTURE_FROM_VIDEO = 34040;

// Direct production: no free numbered name (%s: the base name).
inline constexpr int IDS_DIRECT_NO_FREE_NAME = 61525;

// The production description: the line naming what wrote it, and the labels the
// player shows (one id each, 10971 to 10983, in the description's order).
inline constexpr int IDS_DESCRIPTION_WRITER = 1517; // %s: the writer, %d: its format
inline constexpr int IDS_PLAYER_LABEL_FIRST = 10971;
inline constexpr int IDS_PLAYER_LABEL_LAST = 10983;
