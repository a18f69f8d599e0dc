#pragma once
// Templates, controls, texts and help contexts of the preset manager and of the
// preset wizard's first page.

// ----- The preset manager (dialog 433) -----
inline constexpr int IDD_PRESET_MANAGER = 433;
inline constexpr int IDC_PRESET_COMBO = 1027;
inline constexpr int IDC_PRESET_DESCRIPTION_TEXT = 1031;
inline constexpr int IDC_PRESET_SUMMARY = 1032;
inline constexpr int IDC_PRESET_EDIT = 1030;
inline constexpr int IDC_PRESET_DELETE = 1034;
inline constexpr int IDC_PRESET_NEW = 1029;

// ----- The preset wizard's first page (434): name and description -----
inline constexpr int IDC_PRESET_NAME = 1033;
inline constexpr int IDC_PRESET_TYPE_TEXT = 277;
inline constexpr int IDC_PRESET_DESCRIPTION = 1031;

namespace PresetHelp {
inline constexpr int Manager = 9869538;
inline constexpr int FirstPage = 9869548;
} // namespace PresetHelp

namespace PresetText {
inline constexpr int DefaultName = 232;
inline constexpr int NewTitle = 233, NewSubtitle = 234;
inline constexpr int EditTitle = 624, EditSubtitle = 625;
inline constexpr int DeleteQuestion = 485;
inline constexpr int NameBlank = 486;
inline constexpr int EditCaption = 489;
inline constexpr int NewCaption = 491;
inline constexpr int NameTaken = 888;
inline constexpr int NameNotAFileName = 1399;
inline constexpr int ManagerCaption = 28751;
inline constexpr int NameLabel = 28752;
inline constexpr int DescriptionLabel = 28753;
inline constexpr int NewButton = 28754;
inline constexpr int EditButton = 28755;
inline constexpr int DeleteButton = 28756;
inline constexpr int SummaryLabel = 28757;
inline constexpr int PresetsLabel = 28758;
inline constexpr int ReplaceQuestion = 1846;
inline constexpr int SaveAsButton = 28570, SaveAsCaption = 1850;
// A preset may not take the name of the start page's row of the project's own settings.
inline constexpr int ReservedName = 259;
} // namespace PresetText
