/*
 * Names the numbers by which the production wizard's player page finds its controls, texts and
 * help topic. Control ids are plain global constants, while text ids sit in PlayerPageText and
 * need that prefix.
 */
#pragma once
// Controls, texts and help of the production wizard's player page.

inline constexpr int IDC_PLAYER_SIZE = 1108;
inline constexpr int IDC_PLAYER_TEMPLATE = 1849;
inline constexpr int IDC_PLAYER_PREVIEW = 1852;
inline constexpr int IDC_PLAYER_SCHEME = 1854;
inline constexpr int IDC_PLAYER_VIDEO_SIZE = 1856;
inline constexpr int IDC_PLAYER_CUSTOM_SIZE = 1957;
// The options and chapters ids run against their order here: 1859, then 1858.
inline constexpr int IDC_PLAYER_OPTIONS = 1859;
inline constexpr int IDC_PLAYER_CHAPTERS = 1858;
inline constexpr int IDC_PLAYER_SECOND_SIZE = 1980;
inline constexpr int IDC_PLAYER_BAR_SIZE = 1981;
inline constexpr int IDC_PLAYER_TOTAL_SIZE = 1982;

namespace PlayerPageText {
// Text ids are looked up apart from control ids, so a number may serve in both roles.
inline constexpr int Title = 1152, Subtitle = 1153;
inline constexpr int NotApplicable = 1069;
inline constexpr int SizeFormat = 967;
inline constexpr int TotalLabel = 1212004;
inline constexpr int VideoLabel = 1212005;
inline constexpr int SecondLabel = 1212006;
inline constexpr int TemplateLabel = 1212101;
inline constexpr int SchemeLabel = 1212102;
inline constexpr int SizeLabel = 1212103;
inline constexpr int CustomSize = 1212104;
inline constexpr int BarLabel = 1212105;
// The labels from 1212101 on have a gap at 1212106, so the numbers cannot be walked as a row.
inline constexpr int NoTemplates = 1212107;
inline constexpr int OptionsLink = 1061;
inline constexpr int ChaptersLink = 1212120;
// Two separate texts for the frame limit; the first is the one whose name speaks of a rate.
inline constexpr int FrameLimitAtRate = 477, FrameLimit = 487;
inline constexpr int ContentLeftOut = 1589;
inline constexpr int SecondVideoLeftOut = 1077;
inline constexpr int AnnotationsUnreachable = 1179;
inline constexpr int TooSmallForAnnotations = 778;
inline constexpr int ListedSize = 1212121;
inline constexpr int TypedSize = 1212122;
} // namespace PlayerPageText

inline constexpr int kPlayerPageHelp = 9869578;
