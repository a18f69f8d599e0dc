#pragma once
// Ids of the dialogs and option sheets: templates, controls and string-table entries.

// ----- Preferences sheet and its pages -----
// What a page says of its choices that this version keeps with the settings but does
// not act on: the note under them (also their tooltip).
inline constexpr int IDS_KEPT_SWITCHES = 1210831;       // the general page's five switches
inline constexpr int IDS_KEPT_CAPTION_LENGTH = 1210832; // the default length of captions
inline constexpr int IDS_KEPT_HANDOVER = 1210833;       // what to do with a handed-over recording
inline constexpr int IDS_KEPT_CLEANUP = 1210834;        // the clean-up of old productions
inline constexpr int IDS_KEPT_TRANSITION_SWITCHES = 1210835;
inline constexpr int IDC_KEPT_NOTE = 3990;              // the note, one a page
inline constexpr int IDC_KEPT_NOTE_CAPTIONS = 3991;     // the general page's second note
inline constexpr int IDS_PREFERENCES = 501;
inline constexpr int IDS_PREFERENCES_PAGE_GENERAL = 1210201;
inline constexpr int IDS_PREFERENCES_PAGE_COMPANION = 1210202;
inline constexpr int IDS_PREFERENCES_PAGE_CLEANUP = 1210203;
inline constexpr int IDS_PREFERENCES_PAGE_TRANSITIONS = 1210204;
inline constexpr int IDS_PREFERENCES_PAGE_HOTKEYS = 1210205;
inline constexpr int IDD_PREFERENCES_GENERAL = 541;
inline constexpr int IDD_PREFERENCES_COMPANION = 3043;
inline constexpr int IDD_PREFERENCES_CLEANUP = 3044;
inline constexpr int IDD_PREFERENCES_TRANSITIONS = 3117;
inline constexpr int IDD_PREFERENCES_HOTKEYS = 3166;

// General page: texts.
inline constexpr int IDS_WORK_FOLDER_EMPTY = 480;
inline constexpr int IDS_WORK_FOLDER_UNUSABLE = 481;    // the folder
inline constexpr int IDS_WORK_FOLDER_NOT_CREATED = 482; // the folder
inline constexpr int IDS_WORK_FOLDER_CREATE = 483;      // the folder
inline constexpr int IDS_WORK_FOLDER_BAD_CHARACTERS = 484;
inline constexpr int IDS_WORK_FOLDER_BROWSE_TITLE = 221;
inline constexpr int IDS_DURATION_OUT_OF_RANGE = 1371; // lowest, highest (reals)
inline constexpr int IDS_GENERAL_FIRST_LABEL = 1210801; // the labels follow, up to 1210818

// General page: controls.
inline constexpr int IDC_WORK_FOLDER = 1182;
inline constexpr int IDC_WORK_FOLDER_BROWSE = 1210;
inline constexpr int IDC_CHECK_MEDIA = 1212;
inline constexpr int IDC_PLAY_ADDED = 1142;
inline constexpr int IDC_ASK_REPLACE = 1143;
inline constexpr int IDC_SHOW_HINTS = 1147;
inline constexpr int IDC_ALL_NOTICES = 1145;
inline constexpr int IDC_AUTO_SAVE = 2111;
inline constexpr int IDC_AUTO_SAVE_MINUTES = 1250;
inline constexpr int IDC_AUTO_SAVE_SPIN = 1251;
inline constexpr int IDC_THUMBNAILS = 1918;
inline constexpr int IDC_SNAP_EDGES = 1919;
inline constexpr int IDC_DURATION_PICTURE = 1240; // each duration edit's spin is its id + 1
inline constexpr int IDC_DURATION_REGISTERED = 1242;
inline constexpr int IDC_DURATION_CAPTION = 1244;
inline constexpr int IDC_DURATION_OBJECT = 1246;
inline constexpr int IDC_DURATION_PREVIEW = 1248;

// Companion page.
inline constexpr int IDS_COMPANION_NOT_SET_UP = 1403;
inline constexpr int IDS_COMPANION_NOT_REMOVED = 1404;
inline constexpr int IDS_COMPANION_FIRST_LABEL = 1210901; // the labels follow, up to 1210906
inline constexpr int IDC_COMPANION_INTEGRATION = 1146;
inline constexpr int IDC_COMPANION_START = 1613;
inline constexpr int IDC_HANDOVER_NEW_PROJECT = 2116;
inline constexpr int IDC_HANDOVER_ASK = 2117;
inline constexpr int IDC_HANDOVER_APPEND = 2118;

// Clean-up page.
inline constexpr int IDS_DAYS_OUT_OF_RANGE = 1233;
inline constexpr int IDS_CLEANUP_FIRST_LABEL = 1210911; // the labels follow, up to 1210914
inline constexpr int IDC_CLEANUP_ON = 2081;
inline constexpr int IDC_CLEANUP_ASK = 2082;
inline constexpr int IDC_CLEANUP_DAYS = 2083;
inline constexpr int IDC_CLEANUP_DAYS_LABEL = 2084;

// Transitions page.
inline constexpr int IDS_TRANSITION_NONE = 1418;
inline constexpr int IDS_TRANSITION_SECONDS = 1421; // follows the seconds
inline constexpr int IDS_TRANSITIONS_FIRST_LABEL = 1210921; // the labels follow, up to 1210924
inline constexpr int IDC_TRANSITION_LENGTH = 2272;
inline constexpr int IDC_TRANSITION_LENGTH_TEXT = 2273;
inline constexpr int IDC_TRANSITION_CHECK_A = 1918;
inline constexpr int IDC_TRANSITION_CHECK_B = 2201;
inline constexpr int IDC_TRANSITION_CHECK_C = 2304;

// Hotkey page.
inline constexpr int IDS_HOTKEY_TAKEN = 1580;         // hotkey name, key text, the other's name
inline constexpr int IDS_HOTKEY_TAKEN_BY_MENU = 1581; // hotkey name, key text
inline constexpr int IDS_HOTKEYS_FIRST_LABEL = 1211001; // the labels follow, up to 1211006
inline constexpr int IDC_HOTKEY_LIST = 2353;
inline constexpr int IDC_HOTKEY_DESCRIPTION = 2319;
inline constexpr int IDC_HOTKEY_KEY = 2356;
inline constexpr int IDC_HOTKEY_CTRL = 2304;
inline constexpr int IDC_HOTKEY_ALT = 2305;
inline constexpr int IDC_HOTKEY_SHIFT = 2306;
inline constexpr int IDC_HOTKEY_RESET = 2307;

// ----- Project dimensions dialog -----
inline constexpr int IDD_PROJECT_DIMENSIONS = 3107;
inline constexpr int IDS_DIMENSIONS_SOURCE_SIZE = 3152;
inline constexpr int IDS_DIMENSIONS_WIDTH_TOO_SMALL = 3154;  // the smallest width
inline constexpr int IDS_DIMENSIONS_HEIGHT_TOO_SMALL = 3155; // the smallest height
inline constexpr int IDS_DIMENSIONS_SMALLER_TIP = 1472;
inline constexpr int IDS_DIMENSIONS_HEADING = 2047;
inline constexpr int IDS_DIMENSIONS_SUBHEADING = 2049;
inline constexpr int IDS_DIMENSIONS_TITLE = 1212601;
inline constexpr int IDS_DIMENSIONS_ENTRY = 1212602; // name, width, height
inline constexpr int IDS_DIMENSIONS_SIZE = 1212603;  // width, height
inline constexpr int IDS_DIMENSIONS_FIRST_LABEL = 1212604; // the labels follow, up to 1212610
inline constexpr int IDC_DIMENSIONS_COMBO = 2390;
inline constexpr int IDC_DIMENSIONS_WIDTH = 2191;
inline constexpr int IDC_DIMENSIONS_HEIGHT = 2192;
inline constexpr int IDC_DIMENSIONS_KEEP_ASPECT = 1082;
inline constexpr int IDC_DIMENSIONS_FOLLOW = 2328;
inline constexpr int IDC_DIMENSIONS_SCALE = 2329;
inline constexpr int IDC_DIMENSIONS_SMALLER_NOTE = 2333;
inline constexpr int IDC_DIMENSIONS_FOLLOW_NOTE = 2344;
inline constexpr int IDC_DIMENSIONS_HEADING = 2281;
inline constexpr int kDimensionsHelpTopic = 10000300;

// ----- Folder options sheet -----
inline constexpr int IDS_FOLDER_OPTIONS = 1348;
inline constexpr int IDS_FOLDER_OPTIONS_PAGE_FIRST = 1212701; // the three page titles
inline constexpr int IDS_FOLDER_OPTIONS_LABEL_FIRST = 1212704; // a label per property key 1..24
inline constexpr int IDS_LANGUAGE_FIRST = 1212730;             // the 67 languages
inline constexpr int IDS_RATING_FIRST = 1212800;               // the two ratings
inline constexpr int IDS_AUDIENCE_FIRST = 1212802;             // the three audiences
inline constexpr int IDD_FOLDER_OPTIONS_INFORMATION = 3080;
inline constexpr int IDD_FOLDER_OPTIONS_FOLDERS = 243;
inline constexpr int IDD_FOLDER_OPTIONS_CHOICES = 3081;
inline constexpr int IDC_FOLDER_LANGUAGE = 2164;
inline constexpr int IDC_FOLDER_CATEGORY = 2162;
inline constexpr int IDC_FOLDER_RATING_GENERAL = 2157;
inline constexpr int IDC_FOLDER_RATING_RESTRICTED = 2158;
inline constexpr int IDC_FOLDER_AUDIENCE_EVERYONE = 2159;
inline constexpr int IDC_FOLDER_AUDIENCE_ADULTS = 2160;
inline constexpr int IDC_FOLDER_AUDIENCE_CHILDREN = 2161;
inline constexpr int IDC_FOLDER_NOTES = 2163;
inline constexpr int kLanguageCount = 67;

// ----- Small dialogs -----
inline constexpr int IDD_PERCENT = 1194;
inline constexpr int IDS_PERCENT_ZERO = 635;
inline constexpr int IDS_PERCENT_FIRST_LABEL = 1212901; // caption, then three labels
inline constexpr int IDC_PERCENT = 1346;
inline constexpr int IDC_PERCENT_DURATION = 1344;
inline constexpr int IDC_PERCENT_NEW_DURATION = 1345;

inline constexpr int IDD_RENAME = 1475;
inline constexpr int IDC_RENAME_NAME = 1503;
inline constexpr int IDS_RENAME_LABEL = 1212920;

inline constexpr int IDD_FILE_PATH = 1793;
inline constexpr int IDD_FILE_PATH_OPEN = 1794;
inline constexpr int IDS_PATH_EMPTY = 243;
inline constexpr int IDS_PATH_INVALID = 418;      // followed by the detail
inline constexpr int IDS_PATH_NO_NAME = 744;
inline constexpr int IDS_PATH_REPLACE = 969;       // the path
inline constexpr int IDS_PATH_NOT_FULL = 1212918;
inline constexpr int IDS_PATH_NAME_MISSING = 1212919;
inline constexpr int IDS_FOLDER_NOT_CREATED = 482; // the folder
inline constexpr int IDS_PACKAGE_FOLDER_EMPTY = 1795;
inline constexpr int IDS_PACKAGE_MISSING = 1796;   // the package
inline constexpr int IDS_PACKAGE_FOLDER_TITLE = 244;
inline constexpr int IDS_FILE_PATH_FIRST_LABEL = 1212910; // captions and labels, up to 1212916
inline constexpr int IDS_BROWSE = 1212912;
inline constexpr int IDC_FILE_PATH = 1786;
inline constexpr int IDC_FILE_PATH_BROWSE = 1787;
inline constexpr int IDC_FILE_PATH_OPTION = 1784;
inline constexpr int IDC_PACKAGE_FOLDER = 1788;
inline constexpr int IDC_PACKAGE_FOLDER_BROWSE = 1789;
inline constexpr int IDC_PACKAGE_OPEN_OPTION = 1790;

// The folder a command writes into, confirmed before it writes.
inline constexpr int IDD_FOLDER_CONFIRM = 1981;
inline constexpr int IDC_FOLDER_CONFIRM_PATH = 1982; // its browse button is 1983
inline constexpr int IDS_FOLDER_CONFIRM_LABEL = 1212921;

inline constexpr int IDD_NAME_TEXT = 3115;
inline constexpr int IDS_NAME_TEXT_CAPTION = 1423;
inline constexpr int IDC_NAME_TEXT = 2224;

inline constexpr int IDS_SECONDS_UNIT = 1210818;
