/*
 * Edits the length of new transitions with a slider and three switches with check boxes, all in
 * the settings copy. The slider counts in steps of a tenth of a second while the settings hold
 * finer time units, so opening the page can round the length. The opening position is therefore
 * remembered, and Leave writes the length only if the slider stands elsewhere.
 */
#include "ui/dialogs/PreferencesPage3117.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "model/TimeValues.h"
#include "resources/StringTable.h"
#include "ui/dialogs/core/DialogIds.h"
#include "ui/dialogs/core/DurationText.h"

namespace {

enum TransitionLabel {
    kTransitionLength = IDS_TRANSITIONS_FIRST_LABEL,
    kTransitionNames,
    kTransitionOverlap,
    kTransitionSound,
};

// Time units in one slider step; it converts both ways, by division on opening and by
// multiplication in Leave.
constexpr int64_t kUnitsPerStep = UnitsPerSecond / PreferencesPage3117::kStepsPerSecond;

} // namespace

PreferencesPage3117::PreferencesPage3117(wxWindow* parent, ProductionSettings& settings)
    : PreferencesPage(parent, IDD_PREFERENCES_TRANSITIONS, IDS_PREFERENCES_PAGE_TRANSITIONS), m_settings(settings)
{
    const GeneralSettings& general = settings.general;
    const int last = kLongestSeconds * kStepsPerSecond;
    // Division drops the part below a step, so 2.55 seconds opens at 25; the clamp to 50 shows 7
    // seconds as 5. Clamping comes before the cast, so the narrowed value fits an int.
    m_openedPosition = static_cast<int>(std::clamp<int64_t>(general.duration2272 / kUnitsPerStep, 0, last));
    m_length = new wxSlider(this, IDC_TRANSITION_LENGTH, m_openedPosition, 0, last, wxDefaultPosition,
                            wxSize(FromDIP(220), -1));
    m_lengthText = new wxStaticText(this, IDC_TRANSITION_LENGTH_TEXT, wxString(), wxDefaultPosition,
                                    wxSize(FromDIP(110), -1));
    // The slider takes the row's spare width, and the text goes in behind it.
    wxBoxSizer* row = AddLabelled(kTransitionLength, m_length, 1);
    row->Add(m_lengthText, wxSizerFlags().CenterVertical().Border(wxLEFT, Gap));
    const std::pair<int, int> checks[] = {{IDC_TRANSITION_CHECK_A, kTransitionNames},
                                          {IDC_TRANSITION_CHECK_B, kTransitionOverlap},
                                          {IDC_TRANSITION_CHECK_C, kTransitionSound}};
    // Runs parallel to checks: each value must stand at the place of its box, and Leave pairs the
    // same ids and fields.
    const int values[] = {general.option1918Pref, general.option2201, general.option2304Pref};
    wxCheckBox* made[std::size(checks)];
    for (size_t index = 0; index < std::size(checks); ++index) {
        made[index] = new wxCheckBox(this, checks[index].first, LoadResourceString(checks[index].second));
        made[index]->SetValue(values[index] != 0);
        Column()->Add(made[index], wxSizerFlags().Border(wxTOP, Gap));
    }
    Column()->AddSpacer(Gap);
    AddKeptNote(Column(), this, IDC_KEPT_NOTE, IDS_KEPT_TRANSITION_SWITCHES, {made[0], made[1], made[2]});
    m_length->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) { ShowLength(); });
    // The slider has sent no event yet, so the first text is set here.
    ShowLength();
}

void PreferencesPage3117::ShowLength()
{
    const int position = m_length->GetValue();
    // Position 0 has a text of its own; position 25 is passed on as 25 tenths, which is 2.5
    // seconds.
    m_lengthText->SetLabel(position == 0 ? LoadResourceString(IDS_TRANSITION_NONE)
                                         : DurationText::FromTenths(position * 10 / kStepsPerSecond) +
                                               LoadResourceString(IDS_TRANSITION_SECONDS));
}

bool PreferencesPage3117::Leave()
{
    GeneralSettings& general = m_settings.general;
    // Writing an unmoved slider back would turn 2.55 seconds into 2.5 and 7 into 5. A slider moved
    // away and back counts as unmoved.
    if (m_length->GetValue() != m_openedPosition)
        general.duration2272 = static_cast<int>(m_length->GetValue() * kUnitsPerStep);
    // Looks the boxes up by id, as the page keeps no pointers to them; the cast relies on these
    // ids belonging to check boxes.
    const auto checked = [this](int id) { return static_cast<wxCheckBox*>(FindWindow(id))->GetValue() ? 1 : 0; };
    general.option1918Pref = checked(IDC_TRANSITION_CHECK_A);
    general.option2201 = checked(IDC_TRANSITION_CHECK_B);
    general.option2304Pref = checked(IDC_TRANSITION_CHECK_C);
    return true;
}
