#pragma once
// Texts of the goal road, by id.
namespace GoalRoadText {
// Goals.
inline constexpr int GoalWeb = 973;
inline constexpr int GoalStream = 974;
inline constexpr int GoalMail = 981;
inline constexpr int GoalDisc = 982;
inline constexpr int GoalShare = 983;
inline constexpr int GoalMovie = 1147;
// Explanations of the recommendation.
inline constexpr int WebExplanation = 1901;
inline constexpr int WebPlayerContent = 1902;
inline constexpr int EncodedExplanation = 1908;
inline constexpr int DiscExplanation = 1909;
inline constexpr int RenderExplanation = 1910;
inline constexpr int EncodedSmallExplanation = 1911;
inline constexpr const char* ExplanationSeparator = "\n\n";
// Encoded video profile.
inline constexpr int ProfileName = 1002;
inline constexpr int ProfileDescription = 1008;
inline constexpr int SizeClass0 = 1912; // .. 1916
inline constexpr int BitRateText = 1917;
// Size page.
inline constexpr int SizeIs = 967;
inline constexpr int SizeChosen = 1900;
inline constexpr int SizeTooLarge = 619;
inline constexpr int SizeTooLargeFor = 968;
// Levels and goal options of the summary.
inline constexpr int Level0 = 1888; // .. 1892
inline constexpr int OptionWeb = 1893;
inline constexpr int OptionSmall = 1894;
inline constexpr int OptionBest = 1895;
inline constexpr int OptionNone = 1896;
inline constexpr int OptionSpeech = 1897;
inline constexpr int OptionStereo = 1898;
inline constexpr int OptionSeparator = 1899;
// Finish page.
inline constexpr int ChangeOptions = 28571;
} // namespace GoalRoadText
