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
inline constexpr int IDS_PROGRESS_OUTPUT_KEPT = 210501;       // why (naming the target), where it is kept
inline constexpr int IDS_PROGRESS_NOTHING_TO_RUN = 210502;    // run title
inline constexpr int IDS_PROGRESS_CANNOT_START = 210503;      // run or step name
inline constexpr int IDS_PROGRESS_STEP_WITHOUT_WORK = 210504; // step name

// Progress dialog: template, controls, timer and icon.
inline constexpr int IDD_PROGRESS = 2006;
inline constexpr int IDC_PROGRESS_OVERALL_BAR = 1015;
inline constexpr int IDC_PROGRESS_CURRENT_BAR = 2022;
inline constexpr int IDC_PROGRESS_STATUS = 2023;
inline constexpr int IDC_PROGRESS_DETAIL = 2024;
inline constexpr int IDT_PROGRESS_POLL = 15358;
inline constexpr int ProgressPollMilliseconds = 100;
inline constexpr int IDI_PROGRESS = 100;

// Export progress dialog (a batch of files): texts.
inline constexpr int IDS_EXPORT_COLUMN_FILE = 446;    // the result columns follow, up to 451
inline constexpr int IDS_EXPORT_COLUMN_STATE = 447;
inline constexpr int IDS_EXPORT_COLUMN_STARTED = 448;
inline constexpr int IDS_EXPORT_COLUMN_ENDED = 449;
inline constexpr int IDS_EXPORT_COLUMN_OUTPUT = 450;
inline constexpr int IDS_EXPORT_COLUMN_SOURCE = 451;
inline constexpr int IDS_EXPORT_FILE_WAITING = 523;
inline constexpr int IDS_EXPORT_FILE_FINISHED = 524;
inline constexpr int IDS_EXPORT_FILE_SKIPPED = 1415;
inline constexpr int IDS_EXPORT_FILE_OF = 1232;       // file k of n

// Export progress dialog: template and controls.
inline constexpr int IDD_EXPORT_PROGRESS = 452;
inline constexpr int IDC_EXPORT_RESULT_LIST = 1037;
inline constexpr int IDC_EXPORT_ALL_FILES_BAR = 1038;
inline constexpr int IDC_EXPORT_FILE_COUNTER = 2080;

// Reusable controls: texts.
inline constexpr int IDS_NUMBER_OUT_OF_RANGE = 1371;    // minimum, maximum (reals)
inline constexpr int IDS_SIZE_PRESET_INVALID = 213101;   // a typed size preset text
inline constexpr int IDS_COLOUR_AUTOMATIC = 1197;       // the swatch's automatic label
inline constexpr int IDS_COLOUR_POPUP_TITLE = 1201;
inline constexpr int IDS_COLOUR_MORE = 2029;            // the popup's bottom button
inline constexpr int IDS_COLOUR_PREVIEW = 2030;
inline constexpr int IDS_COLOUR_AUTOMATIC_SUFFIX = 2032;
inline constexpr int IDS_COLOUR_RGB = 3031;             // red, green, blue
inline constexpr int IDS_CHECK_ACTION_FIRST = 62177;    // + the next check state

// Reusable controls: controls and messages.
inline constexpr int IDC_NUMBER_EDIT = 1183;
inline constexpr int IDC_NUMBER_SPIN = 1184;
inline constexpr int IDD_NUMBER_ENTRY = 565;
inline constexpr int IDC_SIZE_PRESET_COMBO = 1989;
inline constexpr int IDC_SIZE_PRESET_SOURCE = 1764;
inline constexpr int IDC_TRACKER_ROW_CONTROL = 1766;
inline constexpr int IDC_TRACKER_VIEW_BOTTOM = 1765;

// Sorted list dialog and the date field check.
inline constexpr int IDS_SORTED_LIST_NO_SELECTION = 1270;
inline constexpr int IDS_DATE_FIELD_INVALID = 1619;
inline constexpr int IDS_SORTED_LIST_COLUMN_FIRST = 213102; // then the change and creation time columns
inline constexpr int IDS_SORTED_LIST_EDIT = 213105;
inline constexpr int IDS_SORTED_LIST_REMOVE = 213106;
inline constexpr int IDS_SORTED_LIST_ADD = 213107;
inline constexpr int IDS_SORTED_LIST_REMOVE_ONE = 213108;
inline constexpr int IDS_SORTED_LIST_REMOVE_SEVERAL = 213109; // the number of entries
inline constexpr int IDS_SORTED_LIST_ENTRY = 213110;          // the entry dialog's title
inline constexpr int IDD_SORTED_LIST = 3059;
inline constexpr int IDC_SORTED_LIST = 2120;
inline constexpr int IDC_SORTED_LIST_ADD = 2121;
inline constexpr int IDC_SORTED_LIST_EDIT = 2122;
inline constexpr int IDC_SORTED_LIST_DETAIL = 2123;
inline constexpr int IDC_SORTED_LIST_REMOVE = 2124;

// The entry texts dialog of the sorted list.
inline constexpr int IDD_ENTRY_TEXTS = 3060;
inline constexpr int IDC_ENTRY_FIRST_TEXT = 2125;
inline constexpr int IDC_ENTRY_SECOND_TEXT = 2126;
inline constexpr int IDT_ENTRY_TEXTS_VALIDATE = 15390;
