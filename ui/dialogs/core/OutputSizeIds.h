/*
 * Holds the numbers that tie the size code to its string resources and the dialog to its controls;
 * a text and a control are looked up by these values, so each must match the resource it stands
 * for.
 */
#pragma once
// Ids of the output size dialog and its texts.

// Texts of the size list and of the size checks (each check text takes one number).
inline constexpr int IDS_SIZE_TEXT = 967;          // "%d x %d"
inline constexpr int IDS_NOT_APPLICABLE = 1069;
// FormatDescription uses this label only when the layout is not also marked as the project size.
inline constexpr int IDS_CUSTOM_SIZE_LABEL = 1070;
inline constexpr int IDS_PROJECT_SIZE_LABEL = 1169;
// Takes the label as its one argument.
inline constexpr int IDS_SIZE_LABEL_ALONE = 1212001;
// Takes the formatted size first and the label second, so a changed text must keep that order.
inline constexpr int IDS_SIZE_WITH_LABEL = 1212002;
// The four check texts double as SizeEditResult::refusalId, where 0 means accepted, so none of
// them may be 0.
inline constexpr int IDS_WIDTH_TOO_SMALL = 1162;
inline constexpr int IDS_HEIGHT_TOO_SMALL = 1163;
inline constexpr int IDS_WIDTH_TOO_LARGE = 2009;
inline constexpr int IDS_HEIGHT_TOO_LARGE = 2010;
inline constexpr int IDS_SECOND_AREA_WIDTH = 1230;
inline constexpr int IDS_OUTPUT_SIZE_TITLE = 1212003;
inline constexpr int IDS_TOTAL_SIZE_LABEL = 1212004;
inline constexpr int IDS_VIDEO_AREA_LABEL = 1212005;
inline constexpr int IDS_SECOND_AREA_LABEL = 1212006;
inline constexpr int IDS_EDIT_AREAS = 1212007;
inline constexpr int IDS_KEEP_VIDEO_ASPECT = 1212008;
inline constexpr int IDS_KEEP_SECOND_ASPECT = 1212009;
inline constexpr int IDS_SECOND_WIDTH_SLIDER = 1212010;

// The output size dialog.
inline constexpr int IDD_OUTPUT_SIZE = 2003;
inline constexpr int IDH_OUTPUT_SIZE = 9869588;
inline constexpr int IDC_TOTAL_WIDTH = 1999;
inline constexpr int IDC_TOTAL_HEIGHT = 2000;
inline constexpr int IDC_VIDEO_WIDTH = 1964;
inline constexpr int IDC_VIDEO_HEIGHT = 1965;
inline constexpr int IDC_SECOND_WIDTH = 1968;
inline constexpr int IDC_SECOND_HEIGHT = 1969;
inline constexpr int IDC_KEEP_VIDEO_ASPECT = 1919;
inline constexpr int IDC_KEEP_SECOND_ASPECT = 1918;
inline constexpr int IDC_EDIT_AREAS = 1882;
inline constexpr int IDC_SECOND_WIDTH_SLIDER = 1996;
inline constexpr int IDC_SIZE_OPTION = 1995;
inline constexpr int IDC_PREVIEW_FRAME = 1765;
