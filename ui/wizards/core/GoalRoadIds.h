#pragma once
// Templates, controls, texts and help contexts of the goal road: the start page,
// the goal pages, the size, output location and finish pages, the hand-off page
// and the destination pages. Control ids are unique within their page.
#include "ui/wizards/core/ProductionWizardIds.h"

namespace WizardPage {
inline constexpr int GoalHandOff = 1849;
inline constexpr int DestinationFolder = 1809;
inline constexpr int DestinationLauncher = 1811;
inline constexpr int DestinationDisc = 1812;
inline constexpr int DestinationMail = 1810;
inline constexpr int DestinationDevice = 3061;
inline constexpr int DestinationOther = 1813;
} // namespace WizardPage

// ----- Start page (34014) -----
inline constexpr int IDC_START_PRESETS = 2378;
inline constexpr int IDC_START_SIZE = 2373;
inline constexpr int IDC_START_TYPE = 2374;
inline constexpr int IDC_START_DESCRIPTION = 2375;
inline constexpr int IDC_START_TITLE = 2376;
inline constexpr int IDC_START_DIRECT = 2369;
// ----- Goal choice page (1518): the goal buttons in goal order 0, 1, 2, 3, 4, 6 -----
inline constexpr int IDC_GOAL_WEB = 1521;
inline constexpr int IDC_GOAL_MAIL = 1523;
inline constexpr int IDC_GOAL_SHARE = 1524;
inline constexpr int IDC_GOAL_STREAM = 1525;
inline constexpr int IDC_GOAL_DISC = 1526;
inline constexpr int IDC_GOAL_MOVIE = 1527;
// ----- Goal options page (1718) -----
inline constexpr int IDC_GOAL_OPTION1 = 1554;
inline constexpr int IDC_GOAL_OPTION2 = 1531;
inline constexpr int IDC_GOAL_OPTION3 = 1555;
inline constexpr int IDC_GOAL_OPTION4 = 1620;
inline constexpr int IDC_GOAL_OPTION5 = 1621;
inline constexpr int IDC_GOAL_RECOMMENDATION = 1622;
// ----- Size page (1534) -----
inline constexpr int IDC_GOAL_SIZE_LEVEL = 1535;
inline constexpr int IDC_GOAL_SIZE_PROJECT = 1772;
inline constexpr int IDC_GOAL_SIZE_CHOSEN = 1773;
inline constexpr int IDC_GOAL_SIZE_CHOOSE = 1776;
inline constexpr int IDC_GOAL_SIZE_WARNING = 1777;
// ----- Audio quality page (1536) -----
inline constexpr int IDC_GOAL_AUDIO_LEVEL = 1545;
// ----- Output location page (1538): name, folder and browse share page 244's ids -----
// ----- Finish page (1544) -----
inline constexpr int IDC_FINISH_SUMMARY = 1487;
inline constexpr int IDC_FINISH_TITLE = 1795;
inline constexpr int IDC_FINISH_CHANGE_OPTIONS = 1856;
// ----- Hand-off page (1849) -----
inline constexpr int IDC_HANDOFF_DESTINATION = 1794;
inline constexpr int IDC_HANDOFF_AGAIN = 1857;
inline constexpr int IDC_HANDOFF_PATH = 309;
inline constexpr int IDC_HANDOFF_TITLE = 1814;
// ----- Production-complete page (425) -----
inline constexpr int IDC_RESULT_TEXT = 309;
inline constexpr int IDC_RESULT_OPEN_FOLDER = 1806;
inline constexpr int IDC_RESULT_SAVE_PRESET = 1796;
// ----- Destination pages -----
inline constexpr int IDC_DEST_OPEN_FOLDER = 1809;
inline constexpr int IDC_DEST_CHOICE_FOLDER = 1797;
inline constexpr int IDC_DEST_CHOICE_HELPER = 1808;
inline constexpr int IDC_DEST_LAUNCHER_FILE = 1810;
inline constexpr int IDC_DEST_CHOICE_PACKAGE = 1853;
inline constexpr int IDC_DEST_CHOICE_ADDIN = 1804;
inline constexpr int IDC_DEST_CHOICE_ADDIN2 = 1805;
inline constexpr int IDC_DEST_MAIL_SIZE = 1801;
inline constexpr int IDC_DEST_MAIL_TEXT = 1802;

namespace WizardHelp {
inline constexpr int Start = 9869528;
inline constexpr int GoalChoice = 9869208;
inline constexpr int GoalOptions = 9869258;
inline constexpr int GoalSize = 9869778;
inline constexpr int GoalLocation = 9869848;
inline constexpr int GoalFinish = 9869878;
inline constexpr int Destination = 9869208;
} // namespace WizardHelp
