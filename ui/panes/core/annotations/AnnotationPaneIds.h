/*
 * Gives the annotation panes and dialogs one shared set of numbers, in three groups told apart by
 * prefix. The kStr values are resource string ids: the sub-record rules load placeholders through
 * them and return them as the message of a broken rule. The kId and kCmd values number controls
 * and commands. Strings and controls are numbered separately and their ranges overlap, so a bare
 * number does not tell which group it belongs to.
 */
#pragma once
// Ids of the annotation panes: their texts, undo step names and commands.
namespace annotationids {

// Editor pane titles, by kind, and the caption above the text.
constexpr int kStrMarkedRowsTitle = 176;
constexpr int kStrTextListTitle = 1053;
constexpr int kStrTextOnlyTitle = 33110;
constexpr int kStrKindCaption0 = 1357;
constexpr int kStrKindCaption1 = 1358;
// Placeholders of a fresh row and a fresh answer.
constexpr int kStrNewRow = 545;
// PlaceholderText picks kStrNewRow for kind 0 and this one for every other kind. Check later
// compares a lone row or answer with the placeholder it is given, so the same text has to be used
// at both ends.
constexpr int kStrNewAnswer = 1054;
// Rule violations of a sub-record.
constexpr int kStrNoRows = 618;
constexpr int kStrNoMark = 959;
constexpr int kStrNoAnswers = 1055;
// This message is the one that carries a number: Check passes the row limit as its argument, while
// its other violations pass 0.
constexpr int kStrTooManyRows = 1079;
// A violation with this message sends the focus to the text, not to the row list.
constexpr int kStrNoText = 1165;
// Undo step names.
constexpr int kStrUndoAddSubRecord = 1277;
constexpr int kStrUndoAddElement = 1279;
constexpr int kStrUndoDeleteAll = 1293;
constexpr int kStrUndoDeleteSubRecord = 1298;
constexpr int kStrUndoEditSubRecord = 1303;
constexpr int kStrUndoMoveDown = 1305;
constexpr int kStrUndoMoveUp = 1306;
// The list pane.
constexpr int kStrElementName1 = 1239;
// The two element names do not have neighbouring ids, so the name has to be chosen by a condition
// and not by adding the variant to a base id.
constexpr int kStrElementName0 = 1056;
constexpr int kStrAskElementExists = 998;
constexpr int kStrAskDeleteAll = 521;
constexpr int kStrColumnName = 457;
// The zoom region pane uses the same string number for its time column, so a new wording of this
// string changes both headings.
constexpr int kStrColumnTime = 886;
constexpr int kStrListTitle = 306;
constexpr int kStrTooManyRowsList = 2000;
constexpr int kStrAskDeleteVariant1 = 1401;
constexpr int kStrAskDeleteElement = 757;
// The kind dialog.
constexpr int kStrKindDialogTitle = 1961;
constexpr int kStrKindUnavailable = 1319;
// The three kinds have consecutive ids in kind order; inserting a string between them would break
// that order.
constexpr int kStrKind0 = 29540;
constexpr int kStrKind1 = 29541;
constexpr int kStrKind2 = 29542;
// Buttons.
constexpr int kStrAdd = 29543;
constexpr int kStrDelete = 29544;
constexpr int kStrUp = 29545;
constexpr int kStrDown = 29546;
constexpr int kStrApplyNext = 29547;
constexpr int kStrNewElement = 29548;
constexpr int kStrAddSubRecord = 29549;
constexpr int kStrEdit = 29550;
constexpr int kStrRightColumn = 29551;
constexpr int kStrNameLabel = 29552;
constexpr int kStrTextLabel = 29553;

// The options control and the dialogs that edit options, names and rows.
constexpr int kStrPercentRange = 1144;
constexpr int kStrBadTime = 555;
constexpr int kStrTimeRange = 1033;
constexpr int kStrNoRowText = 29561;
constexpr int kStrOneRowGroup = 1240;
constexpr int kStrOneRowLabel = 1360;
constexpr int kStrMarksCheck = 720;
constexpr int kStrRowTextCheck = 726;
constexpr int kStrAskDiscard = 1073;
constexpr int kStrAskDiscardCaption = 1074;
constexpr int kStrUseElementOptions1 = 1238;
constexpr int kStrPropertiesTitle1 = 1236;
constexpr int kStrPropertiesHint1 = 1237;
constexpr int kStrAskOwnRowText = 33927;
constexpr int kStrColour1 = 29562;
constexpr int kStrColour2 = 29563;
constexpr int kStrMarkedText = 29564;
constexpr int kStrUnmarkedText = 29565;
constexpr int kStrContinueLabel = 29566;
constexpr int kStrContinueWhereStopped = 29567;
constexpr int kStrContinueAt = 29568;
constexpr int kStrFeedbackLabel = 29569;
constexpr int kStrFeedbackResult = 29570;
constexpr int kStrFeedbackNone = 29571;
constexpr int kStrRowsGroup = 29572;
constexpr int kStrPropertiesTitle0 = 29573;
constexpr int kStrOptionsTitle = 29574;
// As with the element names, the strings ending in 0 and 1 lie far apart (29575 here, 1238 for the
// other).
constexpr int kStrUseElementOptions0 = 29575;
constexpr int kStrUseOwnOptions = 29576;
constexpr int kStrRowTitle = 29577;
constexpr int kStrRowLabel = 29578;
constexpr int kStrDefaultRowText = 29579;
constexpr int kStrOwnRowText = 29580;
constexpr int kStrExtraRowText = 29581;
constexpr int kStrOptionsButton = 29582;
constexpr int kStrRowPropertiesButton = 29583;
constexpr int kStrUndoEditElement = 29584;
constexpr int kStrPreviewFailed = 964;
constexpr int kStrPreview = 29595;

// Controls.
constexpr int kIdTextEdit = 1673;
constexpr int kIdRowList = 1683;
constexpr int kIdElementName = 1685;
constexpr int kIdKindCaption = 2174;
constexpr int kIdElementList = 1667;
constexpr int kCmdDeleteSelected = 1670;
constexpr int kCmdRowProperties = 1703;
constexpr int kCmdAddRow = 1693;
constexpr int kCmdDeleteRow = 1696;
constexpr int kCmdRowUp = 1700;
// Up and down are 1700 and 1702, so they do not form a run with no gap.
constexpr int kCmdRowDown = 1702;
constexpr int kCmdApplyNext = 2093;
constexpr int kCmdOptions = 2094;
// The options control.
constexpr int kIdColour1 = 2070;
constexpr int kIdColour2 = 2071;
constexpr int kIdRowText = 1852;
constexpr int kIdUnmarkedText = 1853;
constexpr int kIdChoice = 1769;
constexpr int kIdMarksCheck = 2067;
constexpr int kIdRowTextCheck = 2068;
constexpr int kIdTimeMode = 1750;
constexpr int kIdTime = 1732;
// The dialogs.
constexpr int kIdUseElementOptions = 1918;
constexpr int kIdUseOwnOptions = 1919;
constexpr int kIdElementNameEdit = 1709;
constexpr int kIdRowFirstText = 1846;
// The second text has the higher id, 1849, and the third has 1848. Counting up from the first
// text's 1846 would therefore reach the wrong fields.
constexpr int kIdRowSecondText = 1849;
constexpr int kIdRowThirdText = 1848;
constexpr int kIdDefaultRowText = 1937;
constexpr int kIdOwnRowText = 1938;

} // namespace annotationids
