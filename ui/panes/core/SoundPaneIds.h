#pragma once
// Control and string ids of the sound processing pane's noise learning and its further
// filters (the compressor's and the noise filter's first controls are the pane's own).
namespace soundpane {

// Controls.
inline constexpr int IdLearnStatus = 1060;
inline constexpr int IdProgress = 2036;
inline constexpr int IdFindQuiet = 2098;      // learn from a stretch found in the sound
inline constexpr int IdLearnSelection = 2099; // learn from the time selection
inline constexpr int IdSteadyHiss = 2012;     // the kinds of noise
inline constexpr int IdOldRecording = 2013;
inline constexpr int IdCrackle = 2014;
inline constexpr int IdCutRumble = 2010;
inline constexpr int IdLimitPeaks = 2011;
inline constexpr int IdPeakLevel = 2015;

// Strings.
inline constexpr int kStrLearn = 1203;
inline constexpr int kStrNotLearned = 1219;
inline constexpr int kStrLearnedAt = 1223;
inline constexpr int kStrLearnHint = 1198;
inline constexpr int kStrNothingToLearn = 1199;
inline constexpr int kStrSelectNoiseFirst = 3037;
inline constexpr int kStrNoiseKind = 1012001;
inline constexpr int kStrSteadyHiss = 1012002;
inline constexpr int kStrCrackle = 1012003;
inline constexpr int kStrOldRecording = 1012004;
inline constexpr int kStrCutRumble = 1012005;
inline constexpr int kStrLimitPeaks = 1012006;
inline constexpr int kStrFindQuiet = 1012007;
inline constexpr int kStrLearnSelection = 1012008;
inline constexpr int kStrStopLearning = 1012009;
inline constexpr int kStrLookingForQuiet = 1012010;
inline constexpr int kStrLearningWhilePlaying = 1012011;
inline constexpr int kStrNoQuietStretch = 1012012;
inline constexpr int kStrLearningStopped = 1012013;
inline constexpr int kStrNothingPlayed = 1012014;
inline constexpr int kStrFurtherFilters = 1012015;

} // namespace soundpane
