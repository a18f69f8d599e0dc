/*
 * Lets the user shape a production's table of contents: which timeline markers it lists, how deep
 * and under what names, and how it is placed and decorated. FillChapterList turns the renderer's
 * markers into lines and keeps m_lineMarkers, whose entry i is the marker behind line i; the list
 * handlers rely on that match to write each edit straight to its marker. Several options reach the
 * settings as soon as they change, and Commit stores the check boxes and has the chapter entries
 * built. The list is rebuilt each time the page becomes active.
 */
#include "ui/wizards/productionwizard/CheckTreePage.h"

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "document/settings/SettingsRoles.h"
#include "model/markers/ChapterEntries.h"
#include "platform/prompt/UserPrompt.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/session/ProductionExportJob.h"
#include "resources/StringTable.h"
#include "ui/toolkit/controls/CheckTreeListBox.h"
#include "ui/wizards/ImageWnd.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/productionwizard/StartMarker.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {
constexpr int kChapterTitle = 211, kChapterSubtitle = 254, kControlBarNeeded = 3047, kUntitledChapter = 215,
              kNoContentsWithVideoPerChapter = 537, kContentsNeedListing = 210,
              kContentsReplaceExtras = 1364, kExtrasNeedContents = 1363, kExtrasNeedContentsGif = 1400;
constexpr int kConfirmedLabel = 28560, kIndentLabel = 28561, kOutdentLabel = 28562, kPlace1Label = 28563,
              kPlace2Label = 28564, kPlace3Label = 28565, kPictureLabel = 28566, kBrowseLabel = 28567,
              kHeadingLabel = 28568, kPictureFilter = 28569;
constexpr int kChapterHelp = 9869828;
constexpr int kPlayerFullControls = 2;
// Chapter kinds of the rebuilt list: the markers alone for a player, captions too otherwise.
constexpr int kMarkersOnly = 1, kMarkersAndCaptions = 3;

// Only a check box takes the checked part of the state; other controls take just shown and
// enabled. SetValue sends no check box event, so applying a state does not run the page's handlers
// or their warnings.
void SetState(wxWindow* control, const ChapterTreeRules::ControlState& state)
{
    if (auto* check = dynamic_cast<wxCheckBox*>(control))
        check->SetValue(state.checked);
    control->Show(state.shown);
    control->Enable(state.enabled);
}

wxString ChapterName(const TimelineMarker& marker)
{
    return marker.name;
}
} // namespace

CheckTreePage::CheckTreePage(ProductionWizard* wizard, int templateId)
    : ProductionWizardPage(wizard, templateId, kChapterTitle, kChapterSubtitle, kChapterHelp)
{
}

CheckTreePage::CheckTreePage(ProductionWizard* wizard, wxWindow* parent, int templateId)
    : ProductionWizardPage(wizard, parent, templateId, kChapterTitle, kChapterSubtitle, kChapterHelp)
{
}

// Modes count from 1 and the array from 0, so mode 3 is m_place[2]. A mode outside 1 to 3 gives
// null.
wxRadioButton* CheckTreePage::PlacementRadio(int mode) const
{
    return mode >= 1 && mode <= 3 ? m_place[mode - 1] : nullptr;
}

// Null when the wizard has no export job, so each caller has to test the result.
TimelineRenderer* CheckTreePage::Renderer() const
{
    return Wizard().exportJob ? Wizard().exportJob->Renderer() : nullptr;
}

void CheckTreePage::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_list = new CheckTreeListBox(this, IDC_CHAPTER_LIST);
    m_list->SetMinSize(FromDIP(wxSize(160, 90)));
    listRow->Add(m_list, 1, wxEXPAND | wxRIGHT, FromDIP(6));
    auto* side = new wxBoxSizer(wxVERTICAL);
    m_indent = new wxButton(this, IDC_CHAPTER_INDENT, LoadResourceString(kIndentLabel));
    m_outdent = new wxButton(this, IDC_CHAPTER_OUTDENT, LoadResourceString(kOutdentLabel));
    side->Add(m_indent, 0, wxEXPAND | wxBOTTOM, FromDIP(3));
    side->Add(m_outdent, 0, wxEXPAND | wxBOTTOM, FromDIP(4));
    m_preview = new ImageWnd(this, IDC_CHAPTER_PREVIEW, FromDIP(wxSize(96, 54)));
    side->Add(m_preview, 0);
    listRow->Add(side, 0);
    top->Add(listRow, 1, wxEXPAND | wxBOTTOM, FromDIP(6));

    m_confirmed = new wxCheckBox(this, IDC_CHAPTER_CONFIRMED, LoadResourceString(kConfirmedLabel));
    m_requested = new wxCheckBox(this, IDC_CHAPTER_REQUESTED, LoadResourceString(WizardText::TableOfContents));
    m_option1521 = new wxCheckBox(this, IDC_CHAPTER_OPTION1521, LoadResourceString(WizardText::OptionsChapters1521));
    m_option1522 = new wxCheckBox(this, IDC_CHAPTER_OPTION1522, LoadResourceString(WizardText::OptionsChapters1522));
    // Two columns keep the page short enough for the sheet's smallest size.
    auto* checks = new wxFlexGridSizer(2, wxSize(FromDIP(12), FromDIP(3)));
    checks->AddGrowableCol(0);
    checks->AddGrowableCol(1);
    for (wxCheckBox* check : {m_confirmed, m_requested, m_option1521, m_option1522})
        checks->Add(check, 0, wxEXPAND);
    top->Add(checks, 0, wxEXPAND | wxBOTTOM, FromDIP(4));

    auto* headingRow = new wxBoxSizer(wxHORIZONTAL);
    m_headingLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(kHeadingLabel));
    m_heading = new wxTextCtrl(this, IDC_CHAPTER_HEADING);
    headingRow->Add(m_headingLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    headingRow->Add(m_heading, 1);
    top->Add(headingRow, 0, wxEXPAND | wxBOTTOM, FromDIP(4));

    auto* placeRow = new wxBoxSizer(wxHORIZONTAL);
    const int placeLabels[] = {kPlace1Label, kPlace2Label, kPlace3Label};
    const int placeIds[] = {IDC_CHAPTER_PLACE1, IDC_CHAPTER_PLACE2, IDC_CHAPTER_PLACE3};
    // wxRB_GROUP on the first button makes the three exclude one another. Button i stores mode i +
    // 1, so the third one, with i = 2, stores 3.
    for (int i = 0; i < 3; ++i) {
        m_place[i] = new wxRadioButton(this, placeIds[i], LoadResourceString(placeLabels[i]), wxDefaultPosition,
                                       wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        placeRow->Add(m_place[i], 0, wxRIGHT, FromDIP(10));
        m_place[i]->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { Settings().output.placementMode = i + 1; });
    }
    top->Add(placeRow, 0, wxBOTTOM, FromDIP(4));

    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    m_pictureLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(kPictureLabel));
    pictureRow->Add(m_pictureLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_picture = new wxComboBox(this, IDC_CHAPTER_PICTURE);
    m_browse = new wxButton(this, IDC_CHAPTER_BROWSE, LoadResourceString(kBrowseLabel));
    pictureRow->Add(m_picture, 1, wxRIGHT, FromDIP(4));
    pictureRow->Add(m_browse, 0);
    top->Add(pictureRow, 0, wxEXPAND | wxBOTTOM, FromDIP(4));

    m_text = new wxStaticText(this, IDC_CHAPTER_TEXT, wxString());
    top->Add(m_text, 0, wxEXPAND);
    SetSizer(top);

    m_list->Bind(EVT_CHECKTREE_CHECK_CHANGED, [this](wxCommandEvent& event) { OnItemChecked(event.GetInt()); });
    m_list->Bind(EVT_CHECKTREE_LEVEL_CHANGED, [this](wxCommandEvent&) { OnLevelsChanged(); });
    m_list->Bind(EVT_CHECKTREE_LABEL_EDITED,
                 [this](wxCommandEvent& event) { OnItemRenamed(event.GetInt(), event.GetString()); });
    m_list->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { OnSelectionChanged(); });
    // The two buttons only change the list. The markers get their new levels in OnLevelsChanged,
    // when the list reports the change.
    m_indent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_list->Indent(m_list->GetSelection()); });
    m_outdent->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_list->Outdent(m_list->GetSelection()); });
    m_requested->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCompanionRequested(); });
    m_confirmed->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnCompanionConfirmed(); });
    // This box is stored as soon as it is clicked; m_option1521 has no handler here and is read in
    // Commit.
    m_option1522->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Settings().outputList.chapterOption1522 = m_option1522->GetValue() ? 1 : 0;
    });
    m_heading->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { Settings().output.chapterHeading = m_heading->GetValue(); });
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowsePicture(); });
    // Moving to the browse button does not count as leaving the field; otherwise a half-typed path
    // would bring up the warning just as the user goes to pick a file. Skip lets the control do
    // its own focus handling, which wxWidgets needs for focus events.
    m_picture->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        if (event.GetWindow() != m_browse)
            OnPictureFieldLeft();
    });
    m_picture->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnPictureFieldLeft(); });
}

void CheckTreePage::OnInitDialog()
{
    const ProductionSettings& settings = Settings();
    if (IsPlayerOutputType(OutputTypeOf(settings)) && PlayerControlsMode(settings.playerPage) != kPlayerFullControls)
        m_text->SetLabel(LoadResourceString(kControlBarNeeded));
}

void CheckTreePage::OnSetActive()
{
    // When the format pages end the wizard, this page offers Finish in place of Back and Next.
    Sheet().SetWizardButtons(Wizard().formatPagesFinish ? WizardFinish : WizardBackNext);
    StartMarker::TakeStoredName(Wizard(), Settings());
    ShowChapters();
}

void CheckTreePage::ShowChapters()
{
    // Forgetting the last row makes OnSelectionChanged seek the preview again even if row 0 was
    // the row shown before. It is called directly below, after the list is filled, because
    // selecting a row in code is not a user's click that would report itself.
    m_lastSelection = -1;
    FillChapterList();
    if (m_list->GetItemCount() > 0)
        m_list->SetSelection(0);
    OnSelectionChanged();
    ShowControlsForOutput();
}

int CheckTreePage::OnWizardNext()
{
    return WizardPage::OutputFile;
}

int CheckTreePage::OnWizardBack()
{
    return WizardPage::Options;
}

void CheckTreePage::ShowControlsForOutput()
{
    // A negative variant leaves the controls as they are.
    const int variant = ChapterTreeRules::ControlsVariant(Settings());
    if (variant >= 0)
        FillTree(variant);
}

// Sets the option controls from the settings; the chapter lines are the work of FillChapterList.
// The markers are fetched here only for the count that ControlsFor takes along with the variant
// and the settings.
void CheckTreePage::FillTree(int variant)
{
    const ProductionSettings& settings = Settings();
    std::vector<ChapterMarkerFacts> facts;
    for (TimelineMarker* marker : FetchMarkers())
        facts.push_back({ChapterName(*marker), marker->GetTime(), marker->listed, marker->level});
    const int counting = ChapterTreeRules::CountingChapters(facts, settings.general.rangeStart, settings.general.rangeEnd);
    const ChapterTreeRules::ChapterControls controls = ChapterTreeRules::ControlsFor(variant, settings, counting);
    SetState(m_confirmed, controls.companionConfirmed);
    SetState(m_requested, controls.companionRequested);
    SetState(m_option1521, controls.option1521);
    SetState(m_option1522, controls.option1522);
    m_indent->Show(controls.indentShown);
    m_outdent->Show(controls.indentShown);
    const int mode = settings.output.placementMode;
    // Modes 1 and 3 check their own button and any other value, such as 0, checks the second, so
    // PlacementRadio cannot return null here. The stored mode is not changed by this.
    PlacementRadio(mode == 1 || mode == 3 ? mode : 2)->SetValue(true);
    // The rows are replaced before the text is set, so the field ends up showing the stored
    // picture even when that is not among the recent files.
    m_picture->Set(settings.general.recentPictureFiles.Entries());
    m_picture->SetValue(settings.output.chapterPictureFile);
    m_preview->LoadImage(settings.output.chapterPictureFile);
    // ChangeValue sends no text event, so showing the heading does not write it back to the
    // settings.
    m_heading->ChangeValue(settings.output.chapterHeading);
    // These controls share one shown and one enabled state. Layout follows because hiding or
    // showing a control does not move its neighbours by itself.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_place[0], m_place[1], m_place[2], m_picture, m_browse,
                                                              m_heading, m_headingLabel, m_pictureLabel, m_preview}) {
        control->Show(controls.styleShown);
        control->Enable(controls.styleEnabled);
    }
    Layout();
}

// Returns the markers in time order as plain pointers. The renderer's own list keeps the objects,
// so the pointers, and with them m_lineMarkers, are good only as long as that list holds the same
// markers. Without a renderer the result is empty.
std::vector<TimelineMarker*> CheckTreePage::FetchMarkers()
{
    std::vector<TimelineMarker*> fetched;
    TimelineRenderer* renderer = Renderer();
    if (!renderer)
        return fetched;
    // The table always opens at the start.
    StartMarker::Ensure(Wizard(), Settings());
    // The walk comes after the start marker has been seen to, so that marker is collected with the
    // rest. Empty slots are skipped, which lets the callers use each pointer without a test.
    for (const auto& marker : renderer->markers)
        if (marker)
            fetched.push_back(marker.get());
    // The sort is stable, so markers at the same time keep the renderer's order: with times 5, 0,
    // 5 the result is 0, then the first 5, then the second. Only the fetched copy is sorted; the
    // renderer's list keeps its order.
    std::stable_sort(fetched.begin(), fetched.end(),
                     [](const TimelineMarker* a, const TimelineMarker* b) { return a->GetTime() < b->GetTime(); });
    return fetched;
}

void CheckTreePage::FillChapterList()
{
    // The row is read before the list is cleared, as clearing loses it.
    const int selection = m_list->GetSelection();
    m_list->ClearItems();
    m_lineMarkers.clear();
    const std::vector<TimelineMarker*> markers = FetchMarkers();
    std::vector<ChapterMarkerFacts> facts;
    // Facts are added in the order of markers, one for each, so an index into one is also an index
    // into the other.
    for (TimelineMarker* marker : markers)
        facts.push_back({ChapterName(*marker), marker->GetTime(), marker->listed, marker->level});
    const GeneralSettings& general = Settings().general;
    for (const ChapterLine& line :
         ChapterTreeRules::BuildLines(facts, general.rangeStart, general.rangeEnd, LoadResourceString(kUntitledChapter))) {
        const int index = m_list->Append(line.text);
        m_list->SetLevel(index, line.level);
        m_list->SetCheck(index, line.checked ? 1 : 0);
        m_list->SetNoChildren(index, !line.hasChildren);
        // Each line adds one row and one entry here, which keeps row i and entry i together. The
        // line's marker index counts in facts, not in rows: a line whose index is 2 gets
        // markers[2], whichever row it lands on.
        m_lineMarkers.push_back(markers[static_cast<size_t>(line.marker)]);
        // The list's clamped depth and check are what the table gets.
        m_lineMarkers.back()->level = line.level;
        m_lineMarkers.back()->listed = line.checked;
    }
    // The old row is selected again only if it still exists: after a drop from five lines to
    // three, row 1 comes back and row 4 does not. The match is by position, not by marker.
    if (selection >= 0 && selection < static_cast<int>(m_lineMarkers.size()))
        m_list->SetSelection(selection);
}

// Gives null for a line outside the list, including the -1 of an empty selection, so handlers can
// pass on a row number untested.
TimelineMarker* CheckTreePage::MarkerOfLine(int line) const
{
    return line >= 0 && line < static_cast<int>(m_lineMarkers.size()) ? m_lineMarkers[static_cast<size_t>(line)]
                                                                        : nullptr;
}

// Runs after a change of level as well as of selection, since a move can alter what the same line
// may do next.
void CheckTreePage::UpdateIndentButtons()
{
    const int selected = m_list->GetSelection();
    m_indent->Enable(m_list->Items().CanIndent(selected));
    m_outdent->Enable(m_list->Items().CanOutdent(selected));
}

void CheckTreePage::OnSelectionChanged()
{
    // The buttons are updated before the early return, because they may need it even when the row
    // is the same.
    UpdateIndentButtons();
    const int selected = m_list->GetSelection();
    const TimelineMarker* marker = MarkerOfLine(selected);
    // The preview is moved only for a row other than the last one handled, so repeated events for
    // one row do not seek again. The seek itself is optional: a wizard without the hook just skips
    // it.
    if (selected == m_lastSelection || !marker)
        return;
    m_lastSelection = selected;
    if (Wizard().hooks.seekPreview)
        Wizard().hooks.seekPreview(marker->GetTime());
}

void CheckTreePage::OnItemChecked(int line)
{
    if (line == 0) {
        // The first line stands for the whole table.
        const int state = m_list->GetCheck(0);
        for (int i = 0; i < static_cast<int>(m_lineMarkers.size()); ++i) {
            m_list->SetCheck(i, state);
            m_lineMarkers[static_cast<size_t>(i)]->listed = state != 0;
        }
        return;
    }
    // Any other line changes its own marker alone.
    if (TimelineMarker* marker = MarkerOfLine(line))
        marker->listed = m_list->GetCheck(line) != 0;
}

void CheckTreePage::OnLevelsChanged()
{
    UpdateIndentButtons();
    // A move takes the line's deeper neighbours with it: every level is read again.
    for (int i = 0; i < static_cast<int>(m_lineMarkers.size()); ++i)
        m_lineMarkers[static_cast<size_t>(i)]->level = m_list->GetLevel(i);
}

void CheckTreePage::OnItemRenamed(int line, const wxString& name)
{
    TimelineMarker* marker = MarkerOfLine(line);
    // While a rename is being applied, a further call returns at once, so setting the marker's
    // name and the row's label cannot start the work over. A line without a marker is ignored.
    if (m_renaming || !marker)
        return;
    m_renaming = true;
    marker->SetName(name);
    // A question that marks the same chapter takes the name too.
    if (TimelineRenderer* renderer = Renderer())
        for (const auto& element : renderer->annotationElements)
            if (element && element->GetId() == marker->id)
                element->title = name;
    m_list->SetItemLabel(line, name);
    m_renaming = false;
}

bool CheckTreePage::AnyExtraOutput() const
{
    const ProductionSettings& settings = Settings();
    return ExtraAudioOutputOn(settings) || ExtraMpeg4OutputOn(settings) || ExtraFileOn(settings);
}

// The tests that refuse the request come first and return before any setting is written. For a
// player output the contents cannot be requested while m_confirmed is checked; other outputs need
// outputListOption1487 instead.
void CheckTreePage::OnCompanionRequested()
{
    OutputListSettings& list = Settings().outputList;
    const bool requested = m_requested->GetValue();
    if (IsPlayerOutputChosen() && m_confirmed->GetValue() && requested) {
        GetUserPrompt().Ask(LoadResourceString(kNoContentsWithVideoPerChapter), PromptOk | PromptIconWarning);
        m_requested->SetValue(false);
        return;
    }
    if (!IsPlayerOutputChosen() && list.outputListOption1487 == 0) {
        // The contents need the list of outputs: the box goes back to clear, as it said.
        GetUserPrompt().Ask(LoadResourceString(kContentsNeedListing), PromptOk | PromptIconWarning);
        m_requested->SetValue(false);
        return;
    }
    // The two options belong to the contents, so they can be changed only while the contents are
    // requested.
    m_option1521->Enable(requested);
    m_option1522->Enable(requested);
    list.companionRequested = requested ? 1 : 0;
    // With an extra output on, companionConfirmed gives way, in the box and in the settings alike.
    // SetValue sends no event, so OnCompanionConfirmed does not run and the setting has to be
    // cleared here.
    if (AnyExtraOutput() && list.companionConfirmed) {
        GetUserPrompt().Ask(LoadResourceString(kContentsReplaceExtras), PromptOk | PromptIconWarning);
        m_confirmed->SetValue(false);
        list.companionConfirmed = 0;
    }
}

void CheckTreePage::OnCompanionConfirmed()
{
    OutputListSettings& list = Settings().outputList;
    // Only checking the box can be refused: an extra output is on and the contents are not
    // requested. Clearing it goes straight to the settings. A refusal returns first, so the stored
    // value stays what it was.
    if (AnyExtraOutput() && list.companionRequested == 0 && m_confirmed->GetValue()) {
        const bool gif = OutputTypeOf(Settings()) == OutputType::FrameExport;
        GetUserPrompt().Ask(LoadResourceString(gif ? kExtrasNeedContentsGif : kExtrasNeedContents),
                            PromptOk | PromptIconWarning);
        m_confirmed->SetValue(false);
        return;
    }
    list.companionConfirmed = m_confirmed->GetValue() ? 1 : 0;
}

void CheckTreePage::OnBrowsePicture()
{
    FileChoice choice;
    choice.title = LoadResourceString(kPictureLabel);
    choice.fileName = m_picture->GetValue();
    choice.filter = LoadResourceString(kPictureFilter);
    const std::optional<wxString> path = GetUserPrompt().ChooseFile(choice);
    // A cancelled choice changes nothing.
    if (!path)
        return;
    m_picture->SetValue(*path);
    // SetValue sends no selection event, so the chosen file is put through the same check and
    // storing as a typed path.
    OnPictureFieldLeft();
}

// Typed, picked and browsed paths all end here. A path that cannot be read is reported before
// anything is stored, so the settings, the recent files and the preview keep their last good
// picture.
void CheckTreePage::OnPictureFieldLeft()
{
    const wxString path = m_picture->GetValue();
    ProductionSettings& settings = Settings();
    // An empty field is no picture; another must be a picture this program reads.
    if (!path.empty() && !ImageWnd::IsReadablePicture(path)) {
        ShowProblemAt(m_picture, FormatResourceString(WizardText::OptionsPictureUnreadable, path));
        return;
    }
    settings.output.chapterPictureFile = path;
    // An empty path clears the stored picture but is kept out of the recent files.
    if (!path.empty())
        settings.general.recentPictureFiles.Add(path);
    m_preview->LoadImage(path);
}

bool CheckTreePage::Commit()
{
    ProductionSettings& settings = Settings();
    OutputListSettings& list = settings.outputList;
    ApplyChapters(settings, Renderer());
    StartMarker::StoreName(Wizard(), settings);
    list.chapterOption1521 = m_option1521->GetValue() ? 1 : 0;
    list.companionRequested = m_requested->GetValue() ? 1 : 0;
    list.chapterOption1522 = m_option1522->GetValue() ? 1 : 0;
    // A hidden box is not one the user could have set, so the stored value is left alone.
    if (m_confirmed->IsShown())
        list.companionConfirmed = m_confirmed->GetValue() ? 1 : 0;
    return true;
}

// Works from its two arguments and reads no control of the page. Without a renderer there are no
// markers to build from, and the settings stay untouched.
void CheckTreePage::ApplyChapters(ProductionSettings& settings, TimelineRenderer* renderer)
{
    if (!renderer)
        return;
    BuildChapterEntries(*renderer, IsPlayerOutputType(OutputTypeOf(settings)) ? kMarkersOnly : kMarkersAndCaptions);
    if (settings.outputList.companionConfirmed) {
        // The option needs at least two listed markers: with two it stays on, with one or none it
        // is cleared. The count takes in every marker the renderer holds, whether or not it lies
        // inside the chosen range.
        const auto listed = std::count_if(renderer->markers.begin(), renderer->markers.end(),
                                          [](const auto& marker) { return marker && marker->listed; });
        if (listed <= 1)
            settings.outputList.companionConfirmed = 0;
    }
}
