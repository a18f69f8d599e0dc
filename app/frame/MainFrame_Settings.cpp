// The Options menu: settings toggles as check and radio items whose state comes from
// SettingsToggles, each change saved to the profile at once, and the welcome dialog
// on request.
#include <wx/menu.h>

#include "app/frame/MainFrame.h"
#include "app/commands/SettingsToggles.h"
#include "app/startup/WelcomeScreen.h"
#include "document/settings/ProductionSettings.h"
#include "model/overlays/OverlayObject.h"
#include "model/timeline/TimelineModel.h"
#include "playback/view/PreviewCanvas.h"
#include "resources/AskUser.h"
#include "resources/StringTable.h"
#include "ui/timeline/TimelinePane.h"

namespace {

using namespace SettingsCommand;

constexpr int kStrOwnedObjectsHidden = 250;

} // namespace

// Rows with command 0 are separators and get no handler. Plain rows get no update handler either,
// so the toolkit never greys them through this class; RunSettingsToggle tests the enabled state
// itself before acting.
void MainFrame::BindSettingsCommands()
{
    for (const ToggleRow& row : SettingsToggleRows()) {
        if (row.command == 0)
            continue;
        Bind(wxEVT_MENU, &MainFrame::OnSettingsToggle, this, row.command);
        if (row.kind != ToggleRow::Plain)
            Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateSettingsToggle, this, row.command);
    }
    BindPreferencesCommands();
}

// Items follow the order of the table. That order matters for radio rows: wxWidgets joins
// neighbouring radio items into one group, and a separator or an item of another kind between them
// ends it.
void MainFrame::AppendSettingsItems(wxMenu& options)
{
    for (const ToggleRow& row : SettingsToggleRows()) {
        if (row.command == 0) {
            options.AppendSeparator();
            continue;
        }
        const wxString text = LoadResourceString(row.textId);
        const wxString help = row.helpId ? LoadResourceString(row.helpId) : wxString();
        if (row.kind == ToggleRow::Check)
            options.AppendCheckItem(row.command, text, help);
        else if (row.kind == ToggleRow::Radio)
            options.AppendRadioItem(row.command, text, help);
        else
            options.Append(row.command, text, help);
    }
    AppendPreferencesItems(options);
}

// Gathered afresh on each call, because the state has three sources: the general settings' words,
// the preview canvas and the visibility of the overlay editor pane.
ToggleInputs MainFrame::GetToggleInputs()
{
    ToggleInputs inputs;
    ReadToggleWords(GetSettings().general, &inputs);
    inputs.fitToWindow = GetPreviewCanvasWindow().IsFitToWindow();
    inputs.overlayEditorShown = IsPaneVisible(SwitchablePane::OverlayEditor);
    return inputs;
}

void MainFrame::OnUpdateSettingsToggle(wxUpdateUIEvent& event)
{
    const ToggleState state = GetToggleState(event.GetId(), GetToggleInputs());
    event.Check(state.checked);
    event.Enable(state.enabled);
}

void MainFrame::OnSettingsToggle(wxCommandEvent& event)
{
    RunSettingsToggle(event.GetId());
}

void MainFrame::RunSettingsToggle(int command)
{
    // The state is worked out again here, so a disabled command does nothing even when it did not
    // come from a greyed menu item.
    if (!GetToggleState(command, GetToggleInputs()).enabled)
        return;
    // Fit to window is held by the canvas and not by the settings, so this branch leaves before
    // anything is applied or saved.
    if (command == FitToWindow) {
        PreviewCanvas& canvas = GetPreviewCanvasWindow();
        canvas.SetFitToWindow(!canvas.IsFitToWindow());
        return;
    }
    if (command == WelcomeAgain) {
        WelcomeScreen welcome(GetProfile(), *this);
        welcome.Force();
        welcome.Show(this, GetSettings().general.recentProjects);
        return;
    }
    ProductionSettings& settings = GetSettings();
    // A false result ends the command here, with no save and no redraw.
    if (!ApplySettingsToggle(command, settings.general))
        return;
    settings.SaveAllToProfile();
    if (command != Display)
        return;
    GetTimelineDock().Redraw();
    // Objects a clip owns are affected by the display word: say so.
    const TimelineModel* model = GetDocument().GetModel();
    // The inputs are read again after the change, so the message comes when the display word has
    // just been turned on, not off, and only if the project holds at least one owned object.
    if (GetToggleInputs().display && model && model->CountOverlayObjectsOfType(OverlayObject::KindOwned) > 0)
        AskUser(PromptOk | PromptIconWarning, kStrOwnedObjectsHidden);
}
