/*
 * Compile-time numbers in two namespaces, so that a control and its text can carry the same name
 * without clashing.
 */
#pragma once
// Control and text ids of the player options' annotation page.

namespace AnnotationPlacementId {
// The control ids are not one run: 2319 and 2334 stand apart from 2361 to 2365 and 2410 to 2413.
// Check a new id against all of them.
inline constexpr int ListLabel = 2410;
inline constexpr int List = 2361;
inline constexpr int PreviewLabel = 2411;
inline constexpr int Preview = 2362;
inline constexpr int LeftLabel = 2412;
inline constexpr int Left = 2319;
inline constexpr int TopLabel = 2413;
inline constexpr int Top = 2363;
inline constexpr int Centre = 2334;
inline constexpr int Opacity = 2364;
inline constexpr int OpacityEdit = 2365;
} // namespace AnnotationPlacementId

namespace AnnotationPlacementText {
inline constexpr int Tab = 1210500;
inline constexpr int List = 1210501;
inline constexpr int Preview = 1210502;
inline constexpr int Left = 1210503;
inline constexpr int Top = 1210504;
inline constexpr int Centre = 1210505;
inline constexpr int Opacity = 1210506;
} // namespace AnnotationPlacementText
