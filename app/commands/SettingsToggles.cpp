/*
 * Backs a block of menu toggles with int words of GeneralSettings, reached through member pointers
 * so that reading and changing go to the same word. ReadToggleWords copies the words into
 * ToggleInputs, GetToggleState works out enabled and ticked from that copy, and
 * ApplySettingsToggle changes the settings themselves. The copy does not follow such a change, so
 * it must be read again before the states are asked for anew.
 */
#include "app/commands/SettingsToggles.h"

#include "document/settings/GeneralSettings.h"
#include "document/preferences/MainWindowSettings.h"

namespace {

using namespace SettingsCommand;

// The stored words behind the five snapping switches, S and D.
constexpr auto kWords = MainWindowSettings::kSnapSwitchWords;
constexpr int GeneralSettings::* kThreeState = &GeneralSettings::option78;
constexpr int GeneralSettings::* kDisplay = &GeneralSettings::option79;

// The display modes and the display switch are kept with the settings, but nothing
// shows differently by them: their help says so.
constexpr int kStrDisplayModeKept = 27780;
constexpr int kStrDisplaySwitchKept = 27781;

constexpr ToggleRow kRows[] = {
    {Word1, 27750, ToggleRow::Check},
    {Word1 + 1, 27751, ToggleRow::Check},
    {Word1 + 2, 27752, ToggleRow::Check},
    {Word1 + 3, 27753, ToggleRow::Check},
    {Word5, 27754, ToggleRow::Check},
    {0, 0, ToggleRow::Plain},
    {ThreeStateOne, 27755, ToggleRow::Radio, kStrDisplayModeKept},
    {ThreeStateTwo, 27756, ToggleRow::Radio, kStrDisplayModeKept},
    {ThreeStateZero, 27757, ToggleRow::Radio, kStrDisplayModeKept},
    {0, 0, ToggleRow::Plain},
    {FitToWindow, 27758, ToggleRow::Check},
    {Display, 27759, ToggleRow::Check, kStrDisplaySwitchKept},
    {0, 0, ToggleRow::Plain},
    {WelcomeAgain, 27760, ToggleRow::Plain},
};

// Any command but the first two gives 0, so it is called for the three mode commands alone.
int ThreeStateOf(int command)
{
    return command == ThreeStateOne ? 1 : command == ThreeStateTwo ? 2 : 0;
}

} // namespace

std::span<const ToggleRow> SettingsToggleRows()
{
    return kRows;
}

ToggleState GetToggleState(int command, const ToggleInputs& in)
{
    // The five commands are consecutive, so the offset is the index: 20352 - 20350 reads words[2].
    if (command >= Word1 && command <= Word5)
        return {in.hasSettings, in.hasSettings && in.words[static_cast<size_t>(command - Word1)] != 0};
    switch (command) {
    case ThreeStateOne:
    case ThreeStateTwo:
    // A stored value outside 0 to 2 ticks none of the three.
    case ThreeStateZero: return {true, in.threeState == ThreeStateOf(command)};
    case FitToWindow: return {in.hasCanvas, in.hasCanvas && in.fitToWindow};
    case Display: return {!in.overlayEditorShown, in.display != 0};
    // WelcomeAgain ends here and gets the defaults, enabled and unticked.
    default: return {};
    }
}

// Fills the settings words only; the canvas and overlay fields remain the caller's to set.
void ReadToggleWords(const GeneralSettings& settings, ToggleInputs* inputs)
{
    for (size_t index = 0; index < inputs->words.size(); ++index)
        inputs->words[index] = settings.*kWords[index];
    inputs->threeState = settings.*kThreeState;
    inputs->display = settings.*kDisplay;
}

bool ApplySettingsToggle(int command, GeneralSettings& settings)
{
    if (command >= Word1 && command <= Word5) {
        int& word = settings.*kWords[static_cast<size_t>(command - Word1)];
        // Any nonzero word counts as on, so a stored 3 turns to 0, not to 1.
        word = word ? 0 : 1;
        return true;
    }
    switch (command) {
    case ThreeStateOne:
    case ThreeStateTwo:
    case ThreeStateZero: settings.*kThreeState = ThreeStateOf(command); return true;
    case Display: settings.*kDisplay = settings.*kDisplay ? 0 : 1; return true;
    default: return false;
    }
}
