#pragma once
// Ids of the texts, dialogs and controls of the production history and the add-ins.

// Column captions of the history list, in table order.
inline constexpr int IDS_HISTORY_COLUMN_FIRST = 3086; // the display name
inline constexpr int IDS_HISTORY_COLUMN_LAST = 3097;  // the produced length
// Details and per-file texts.
inline constexpr int IDS_HISTORY_DETAILS_HEAD = 3098;
inline constexpr int IDS_HISTORY_FILE = 3099;
inline constexpr int IDS_HISTORY_DURATION = 3100;
inline constexpr int IDS_HISTORY_SIZE = 3101;
inline constexpr int IDS_HISTORY_ESTIMATED_SIZE = 3102;
inline constexpr int IDS_HISTORY_ELAPSED = 3103;
inline constexpr int IDS_HISTORY_ESTIMATED_ELAPSED = 3104;
inline constexpr int IDS_HISTORY_OUTPUT_HEADING = 61309; // %s: the output's kind
// Values of the columns.
inline constexpr int IDS_AUDIO_ONLY = 217;
inline constexpr int IDS_UNKNOWN_VALUE = 348;
inline constexpr int IDS_DEPTH_16 = 350;
inline constexpr int IDS_DEPTH_32 = 351;
inline constexpr int IDS_DEPTH_24 = 352;
inline constexpr int IDS_UNKNOWN_SIZE = 355;
inline constexpr int IDS_NO_COMPRESSOR = 431;
inline constexpr int IDS_NOT_APPLICABLE = 1069;
// Questions and notes of the history dialog.
inline constexpr int IDS_COMPARE_NEEDS_TWO = 1250;
inline constexpr int IDS_SELECT_A_PRODUCTION = 1252;
inline constexpr int IDS_ALL_PRODUCTIONS = 1253;
inline constexpr int IDS_TAKE_OVER_SETTINGS = 1254;
inline constexpr int IDS_DELETE_PRODUCTIONS = 1318;
inline constexpr int IDS_ONLY_AUDIO_ACCEPTED = 1350;
inline constexpr int IDS_AUDIO_ONLY_REFUSED = 1351;
inline constexpr int IDS_PRODUCTION_HISTORY_MENU = 61530;
inline constexpr int IDS_HISTORY_DAMAGED = 61420; // %s: the record file, %s: why
// Button texts of the history dialog.
inline constexpr int IDS_OPEN_RESULTS = 61422;
inline constexpr int IDS_DELETE_PRODUCTION = 61423;
inline constexpr int IDS_TAKE_OVER_BUTTON = 61424;
inline constexpr int IDS_COMPARE_BUTTON = 61425;

// Add-ins.
inline constexpr int IDS_HOST_DESCRIPTION = 938;
inline constexpr int IDS_ADDIN_INFO_NAME = 393;
inline constexpr int IDS_ADDIN_INFO_FORMAT = 394;  // %s: the host's name
inline constexpr int IDS_ADDIN_UPDATE_FAILED = 1355; // %s: the add-in's kind
inline constexpr int IDS_ADDIN_FAILED = 61300;     // %s: the add-in
inline constexpr int IDS_ADDIN_NO_UPDATE_QUERY = 61303;
inline constexpr int IDS_ADDINS_NOT_LOADED = 61304;
inline constexpr int IDS_ADDIN_NOT_CONFIGURABLE = 61305;
inline constexpr int IDS_ADDIN_REFUSED = 61421; // %s: the file, %s: why
inline constexpr int IDS_ADDIN_NOT_COPIED = 61531; // %s: the file, %s: why
inline constexpr int IDS_ADDIN_PROGRESS_TITLE = 61532;

// Dialog templates and controls.
inline constexpr int IDD_PRODUCTION_HISTORY = 3045;
inline constexpr int IDD_PRODUCTION_COMPARE = 3055;
inline constexpr int IDC_HISTORY_LIST = 2101;
inline constexpr int IDC_HISTORY_OPEN = 2102;
inline constexpr int IDC_HISTORY_DELETE = 2103;
inline constexpr int IDC_HISTORY_TAKE_OVER = 2104;
inline constexpr int IDC_HISTORY_COMPARE = 2105;
inline constexpr int IDC_HISTORY_DETAILS = 2106;
inline constexpr int IDC_HISTORY_FILTER = 2108;
inline constexpr int IDC_COMPARE_LEFT_NAME = 2109;
inline constexpr int IDC_COMPARE_RIGHT_NAME = 2110;
inline constexpr int IDC_COMPARE_LEFT_TEXT = 1488;
inline constexpr int IDC_COMPARE_RIGHT_TEXT = 2112;
