#pragma once
// Templates, controls and texts of the set-up wizard, which packs a media file and
// what belongs with it (optionally a player) into one package file.

// Page templates; a page's Next or Back answers one of these, or SetupStayOnPage.
inline constexpr int IDD_SETUP_SOURCE = 559;
inline constexpr int IDD_SETUP_PLAYER_EXTRA = 560;
inline constexpr int IDD_SETUP_PLAYER = 561;
inline constexpr int IDD_SETUP_RELATED = 562;
inline constexpr int IDD_SETUP_EXTRA_FILES = 563;
inline constexpr int IDD_SETUP_FINISH = 564;
inline constexpr int SetupStayOnPage = -1;

// Page 1: the source and the package.
inline constexpr int IDC_SETUP_SOURCE = 1146;
inline constexpr int IDC_SETUP_SOURCE_BROWSE = 1147;
inline constexpr int IDC_SETUP_PACKAGE = 1148;
inline constexpr int IDC_SETUP_PACKAGE_BROWSE = 1149;
// Player pages.
inline constexpr int IDC_SETUP_PLAYER_OFF = 1150;
inline constexpr int IDC_SETUP_EXTRA_FILE = 1152;
inline constexpr int IDC_SETUP_PLAYER_ON = 1153;
inline constexpr int IDC_SETUP_COLOUR_BUTTON = 1169;
inline constexpr int IDC_SETUP_COLOUR_SWATCH = 1170;
// The check boxes of player options 1 to 12, by option number.
inline constexpr int SetupPlayerOptionControls[12] = {1157, 1158, 1159, 1160, 1188, 1162,
                                                      1163, 1165, 1167, 1164, 1166, 1168};
// Page 6: the files that go with a player output.
inline constexpr int IDC_SETUP_RELATED_LIST = 1171;
// Page 5: two further files.
inline constexpr int IDC_SETUP_FIRST_EXTRA = 1172;
inline constexpr int IDC_SETUP_FIRST_EXTRA_BROWSE = 1173;
inline constexpr int IDC_SETUP_INCLUDE_SECOND = 1174;
inline constexpr int IDC_SETUP_SECOND_EXTRA = 1175;
inline constexpr int IDC_SETUP_SECOND_EXTRA_BROWSE = 1176;
// Page 2: what happens after Finish.
inline constexpr int IDC_SETUP_OPEN_WHEN_DONE = 1177;
inline constexpr int IDC_SETUP_RUN_AGAIN = 1178;

// Texts.
inline constexpr int IDS_SETUP_SOURCE_MISSING = 152;
inline constexpr int IDS_SETUP_PACKAGE_EMPTY = 156;
inline constexpr int IDS_SETUP_PACKAGE_BAD_CHARACTER = 171;
inline constexpr int IDS_SETUP_PACKAGE_EXTENSION = 173;
inline constexpr int IDS_SETUP_COMPANION_MISSING = 181;
inline constexpr int IDS_SETUP_PACKAGE_REPLACE = 182;
inline constexpr int IDS_SETUP_PACKAGE_NOT_A_FILE = 183;
inline constexpr int IDS_SETUP_FIRST_EXTRA_MISSING = 184;
inline constexpr int IDS_SETUP_SECOND_EXTRA_MISSING = 185;
inline constexpr int IDS_SETUP_PACKAGE_BROWSE_TITLE = 186;
inline constexpr int IDS_SETUP_PACKAGE_FILTER = 187;
inline constexpr int IDS_SETUP_SOURCE_BROWSE_TITLE = 188;
inline constexpr int IDS_SETUP_SOURCE_FILTER = 189;
inline constexpr int IDS_SETUP_JOB_TITLE = 192;
inline constexpr int IDS_SETUP_JOB_FAILED = 194;
inline constexpr int IDS_SETUP_ENGINE_MISSING = 195;
inline constexpr int IDS_SETUP_FIRST_EXTRA_TITLE = 196;
inline constexpr int IDS_SETUP_FIRST_EXTRA_FILTER = 199;
inline constexpr int IDS_SETUP_SECOND_EXTRA_TITLE = 200;
inline constexpr int IDS_SETUP_SECOND_EXTRA_FILTER = 201;
inline constexpr int IDS_SETUP_JOB_PERCENT = 202;
inline constexpr int IDS_SETUP_ENTRY_WARNING = 203;   // shared with the project packages
inline constexpr int IDS_SETUP_ARCHIVE_WARNING = 204; // shared with the project packages
inline constexpr int IDS_SETUP_OPEN_FAILED = 419;
inline constexpr int IDS_SETUP_CAPTION = 503;
// Page texts of the wizard's own.
inline constexpr int IDS_SETUP_PAGE_SOURCE = 27100;
inline constexpr int IDS_SETUP_PAGE_PACKAGE = 27101;
inline constexpr int IDS_SETUP_PAGE_OPEN_WHEN_DONE = 27102;
inline constexpr int IDS_SETUP_PAGE_RUN_AGAIN = 27103;
inline constexpr int IDS_SETUP_PAGE_PLAYER_OFF = 27104;
inline constexpr int IDS_SETUP_PAGE_PLAYER_ON = 27105;
inline constexpr int IDS_SETUP_PAGE_EXTRA_FILE = 27106;
inline constexpr int IDS_SETUP_PAGE_COLOUR = 27107;
inline constexpr int IDS_SETUP_PAGE_FIRST_EXTRA = 27108;
inline constexpr int IDS_SETUP_PAGE_INCLUDE_SECOND = 27109;
inline constexpr int IDS_SETUP_PAGE_RELATED = 27110;
inline constexpr int IDS_SETUP_PAGE_BROWSE = 27111;
inline constexpr int IDS_SETUP_PLAYER_OPTION_FIRST = 27120; // options 1 to 12 follow in order
