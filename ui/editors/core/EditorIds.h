#pragma once
// Ids of the object editors: string ids of their texts (resources/strings/
// EditorStrings.cpp), control ids of their windows and the commands they answer.

namespace EditorString {
// The overlay object editor.
inline constexpr int kObjectTimePastClips = 207;
inline constexpr int kObjectTimeOutsideProject = 258;
inline constexpr int kClipTooShort = 895; // %d: the shortest clip in milliseconds
inline constexpr int kDeleteObjectQuestion = 145;
inline constexpr int kPaneTitle = 901;
inline constexpr int kSectionListTip = 763;
inline constexpr int kSectionPropertiesTip = 815;
inline constexpr int kSectionListLabel = 28616;
inline constexpr int kSectionPropertiesLabel = 28617;
inline constexpr int kAddObjectTip = 987;
inline constexpr int kRemoveObjectTip = 988;
inline constexpr int kWidthCorrected = 110; // %d: the corrected value
inline constexpr int kHeightCorrected = 111;
inline constexpr int kLeftCorrected = 114;
inline constexpr int kTopCorrected = 115;
inline constexpr int kNoRoomForFadeIn = 576;
inline constexpr int kMoveForFadeIn = 647;
inline constexpr int kNoRoomForFadeOut = 742;
inline constexpr int kMoveForFadeOut = 743;
inline constexpr int kSecondsSuffix = 1421;
inline constexpr int kStrengthLabel = 1317;
inline constexpr int kPointerOpacityLabel = 1316;
inline constexpr int kOpacityLabel = 1273;
inline constexpr int kWhiteColourNote = 61260;
inline constexpr int kManageStylesEntry = 297;
inline constexpr int kAddObjectUndo = 28580;
inline constexpr int kDeleteObjectUndo = 28581;
inline constexpr int kEditObjectUndo = 28582;
inline constexpr int kChangeStyleUndo = 28583;
inline constexpr int kObjectTimingUndo = 28584;
inline constexpr int kManageStylesUndo = 28585;
inline constexpr int kColumnName = 28586; // six column titles follow in order
inline constexpr int kObjectNameSeparator = 28592;
inline constexpr int kPositionLabels = 28593; // left, top, width, height
inline constexpr int kKeepAspect = 28597;
inline constexpr int kSizeFromContent = 28598;
inline constexpr int kSmoothEdges = 28599;
inline constexpr int kPlayerOnly = 28600;
inline constexpr int kClickAction = 28601;
inline constexpr int kFadeIn = 28602;
inline constexpr int kFadeOut = 28603;
inline constexpr int kStyleLabel = 28604;
inline constexpr int kColoursLabel = 28605;
inline constexpr int kShapeNames = 28606; // three shape names follow in order
inline constexpr int kTextLabel = 28609;
inline constexpr int kDuplicateObject = 28610;
inline constexpr int kNoObjectHint = 28611;
inline constexpr int kPositionGroup = 28612;

// The style manager.
inline constexpr int kNewStyleName = 586;
inline constexpr int kStyleColumnName = 28615;
inline constexpr int kStyleColumnFile = 1278;
inline constexpr int kPictureFilter = 241;
inline constexpr int kChoosePictureTitle = 939;
inline constexpr int kStyleInUse = 150;
inline constexpr int kStyleNameEmpty = 261;
inline constexpr int kStyleNameForbidden = 1417;
inline constexpr int kPictureUnreadable = 270;
inline constexpr int kPictureNameEmpty = 271;
inline constexpr int kPicturePathBad = 272;
inline constexpr int kPicturePathRefused = 418;
inline constexpr int kLeftMarginNegative = 262; // %d: the largest margin
inline constexpr int kRightMarginWrong = 263;
inline constexpr int kTopMarginNegative = 264;
inline constexpr int kBottomMarginWrong = 265;
inline constexpr int kLeftMarginTooLarge = 266;
inline constexpr int kTopMarginTooLarge = 267;
inline constexpr int kMarkerXWrong = 268;
inline constexpr int kMarkerYWrong = 269;
inline constexpr int kStyleManagerTitle = 28613;
inline constexpr int kStyleManagerLabels = 28614; // picture, name, margins, left, right, top, bottom, marker, x, y,
                                                  // size, add, delete
inline constexpr int kStyleManagerLabelCount = 13;

// The object timing dialog.
inline constexpr int kUnnamedMark = 956;
inline constexpr int kContinueNeedsPause = 395;
inline constexpr int kTimeUnreadable = 276;
inline constexpr int kTimeOutOfRange = 284; // %s, %s: the first and last time
inline constexpr int kTimingTextEmpty = 109;
inline constexpr int kTimingTitle = 28630;
inline constexpr int kTimingLabels = 28631; // four modes, pause, new window, intro

// The rich-text editor.
inline constexpr int kFontSizeNotANumber = 1089;
inline constexpr int kFontSizeOutOfRange = 1090;
inline constexpr int kRichTextTips = 28640; // bold, italic, underline, fit, left, centre, right, top, middle, bottom
} // namespace EditorString

// Controls of the overlay object editor pane.
namespace OverlayEditorControl {
inline constexpr int kStyleCombo = 1201;
inline constexpr int kVariantCombo = 1202;
inline constexpr int kList = 1209;
inline constexpr int kShapeCombo = 2351;
inline constexpr int kColourA = 1121;
inline constexpr int kColourB = 1120;
inline constexpr int kOpacitySlider = 1110;
inline constexpr int kOpacityText = 1111;
inline constexpr int kOpacityLabel = 2126;
inline constexpr int kFadeInCheck = 1112;
inline constexpr int kFadeOutCheck = 1113;
inline constexpr int kFadeInSlider = 2352;
inline constexpr int kFadeOutSlider = 2353;
inline constexpr int kFadeInText = 2354;
inline constexpr int kFadeOutText = 2355;
inline constexpr int kAddButton = 2430;
inline constexpr int kRemoveButton = 2431;
inline constexpr int kSectionButtonA = 2347;
inline constexpr int kSectionButtonB = 2350;
inline constexpr int kLeft = 1083;
inline constexpr int kTop = 1084;
inline constexpr int kWidth = 1080;
inline constexpr int kHeight = 1081;
inline constexpr int kKeepAspect = 1082;
inline constexpr int kSizeFromContent = 1738;
inline constexpr int kSmoothEdges = 1086;
inline constexpr int kPlayerOnly = 1115;
inline constexpr int kClickAction = 1122;
inline constexpr int kTimer = 15359; // the 200 ms apply throttle
} // namespace OverlayEditorControl

// Commands the overlay object editor answers (menu ids of the main window's Edit menu).
namespace OverlayEditorCommand {
inline constexpr int kDuplicate = 2252;
inline constexpr int kDelete = 2253;
inline constexpr int kEndEditing = 2254;
inline constexpr int kEditTiming = 2255;
inline constexpr int kColumnFirst = 10000; // the list's column menu, 10000 to 10005
} // namespace OverlayEditorCommand

// Controls of the rich-text editor.
namespace RichTextControl {
inline constexpr int kEdit = 1085;
inline constexpr int kFaceCombo = 1107;
inline constexpr int kSizeCombo = 1108;
inline constexpr int kColour = 1109;
inline constexpr int kBold = 1104;
inline constexpr int kItalic = 1091;
inline constexpr int kUnderline = 1093;
inline constexpr int kOption = 1454;
inline constexpr int kAlignLeft = 1094;
inline constexpr int kAlignCentre = 1095;
inline constexpr int kAlignRight = 1096;
inline constexpr int kPlaceTop = 1451;
inline constexpr int kPlaceMiddle = 1452;
inline constexpr int kPlaceBottom = 1453;
} // namespace RichTextControl

// Controls of the style manager.
namespace StyleManagerControl {
inline constexpr int kPicturePath = 1246;
inline constexpr int kName = 1255;
inline constexpr int kMarginLeft = 1247;
inline constexpr int kMarginRight = 1254;
inline constexpr int kMarginTop = 1252;
inline constexpr int kMarginBottom = 1253;
inline constexpr int kMarkerX = 1256;
inline constexpr int kMarkerY = 1257;
inline constexpr int kMarkerOn = 1226;
inline constexpr int kPictureWidth = 1248;
inline constexpr int kPictureHeight = 1249;
inline constexpr int kList = 1268;
inline constexpr int kPreview = 1431;
inline constexpr int kAddPicture = 1260;
inline constexpr int kDelete = 1261;
inline constexpr int kRetryTimer = 246;
} // namespace StyleManagerControl

// Controls of the object timing dialog.
namespace ObjectTimingControl {
inline constexpr int kModeContinue = 1186;
inline constexpr int kModeTime = 1187;
inline constexpr int kModeText = 1161;
inline constexpr int kModeMark = 1188;
inline constexpr int kPause = 1717;
inline constexpr int kNewWindow = 1724;
inline constexpr int kTime = 1154;
inline constexpr int kText = 1189;
inline constexpr int kMark = 1747;
} // namespace ObjectTimingControl
