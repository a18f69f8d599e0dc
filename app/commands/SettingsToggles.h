#pragma once
// The Options menu's settings toggles: which settings word each command turns,
// whether its item is enabled and ticked, as pure functions of the settings and
// the window's state, and the change each command makes to the settings.
#include <array>
#include <span>

class GeneralSettings;

namespace SettingsCommand {
inline constexpr int Word1 = 20350; // Word2 to Word4 follow
inline constexpr int Word5 = 20354;
inline constexpr int ThreeStateOne = 20355;
inline constexpr int ThreeStateTwo = 20356;
inline constexpr int ThreeStateZero = 20357;
inline constexpr int FitToWindow = 20358;
inline constexpr int Display = 20359;
inline constexpr int WelcomeAgain = 20360;
} // namespace SettingsCommand

struct ToggleInputs {
    bool hasSettings = true;
    std::array<int, 5> words{}; // the five snapping switches (W1 to W5)
    int threeState = 0;         // S: 0, 1 or 2
    int display = 0;            // D
    bool hasCanvas = true;
    bool fitToWindow = false;
    bool overlayEditorShown = false;
};

struct ToggleState {
    bool enabled = true;
    bool checked = false;
    bool operator==(const ToggleState&) const = default;
};

struct ToggleRow {
    int command;
    int textId;
    enum Kind { Check, Radio, Plain } kind;
    int helpId = 0; // the text the status bar shows while the item is highlighted; 0: none
};

// The toggles in menu order.
std::span<const ToggleRow> SettingsToggleRows();
ToggleState GetToggleState(int command, const ToggleInputs& inputs);
// The settings words as ToggleInputs reads them.
void ReadToggleWords(const GeneralSettings& settings, ToggleInputs* inputs);
// Flips W1..W5 or D, or sets S; false for a command that changes no settings word.
bool ApplySettingsToggle(int command, GeneralSettings& settings);
