/*
 * Moves an annotation options record between a working copy and a panel of controls. The
 * constructor builds the controls and fills them through Write. After that, a click on a check box
 * or a new time mode runs Refresh, which reads the fields into the working copy and writes them
 * back, so that what is enabled or shown follows the new state. The conversion rules sit in the
 * annotationoptions functions; the code here gathers control states for them and spreads their
 * results. The source is asked for its context on each pass, already during construction, so it
 * must be ready by then and outlive the control.
 */
#include "ui/panes/annotations/AnnotationOptionsControl.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "resources/StringTable.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"

using namespace annotationids;
namespace form = annotationoptions;

namespace {

RgbColour ToRgb(uint32_t colour)
{
    // Each cast keeps the low eight bits: 0xFF8040 gives red 255, green 128, blue 64. A top byte,
    // if set, is dropped and does not come back through FromRgb.
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour)};
}

uint32_t FromRgb(RgbColour colour)
{
    // Red and green are widened before the shift so that their bits land in an unsigned 32-bit
    // value; 255, 128, 64 packs to 0xFF8040.
    return static_cast<uint32_t>(colour.red) << 16 | static_cast<uint32_t>(colour.green) << 8 | colour.blue;
}

// The order of the captions matters: the index of the chosen entry is what Fields passes on and
// what Write selects by.
wxChoice* MakeChoice(wxWindow* parent, int id, std::initializer_list<int> captionIds)
{
    auto* choice = new wxChoice(parent, id);
    for (const int caption : captionIds)
        choice->Append(LoadResourceString(caption));
    return choice;
}

} // namespace

AnnotationOptionsControl::AnnotationOptionsControl(wxWindow* parent, const AnnotationOptions& options,
                                                   AnnotationOptionsSource& source)
    : wxPanel(parent), m_working(options), m_initial(options), m_source(source)
{
    const form::OptionsContext context = m_source.GetOptionsContext();
    // Only the working copy is brought within the bound; m_initial keeps the time as given, which
    // is why IsModified has to clamp it again before comparing.
    m_working.time = form::ClampTime(m_working.time, context.timeBound);
    // Decided once, from the options as they came in. The group title, the labels and the enabling
    // in Write all follow this flag, so a later change of the context does not switch the layout.
    m_oneRowText = form::UsesOneRowText(m_working, context);

    auto* group = new wxStaticBoxSizer(wxVERTICAL, this,
                                       LoadResourceString(m_oneRowText ? kStrOneRowGroup : kStrRowsGroup));
    // Controls laid out in a static box sizer are made children of the box, not of the panel.
    wxWindow* box = group->GetStaticBox();
    m_marks = new wxCheckBox(box, kIdMarksCheck, LoadResourceString(kStrMarksCheck));
    m_rowTextCheck = new wxCheckBox(box, kIdRowTextCheck, LoadResourceString(kStrRowTextCheck));
    m_rowTextLabel = new wxStaticText(box, wxID_ANY, LoadResourceString(m_oneRowText ? kStrOneRowLabel : kStrMarkedText));
    m_rowText = new wxTextCtrl(box, kIdRowText, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(200), -1));
    m_unmarkedLabel = new wxStaticText(box, wxID_ANY, LoadResourceString(kStrUnmarkedText));
    m_unmarkedText = new wxTextCtrl(box, kIdUnmarkedText);
    auto* texts = new wxFlexGridSizer(2, 4, 6);
    texts->AddGrowableCol(1);
    texts->Add(m_rowTextLabel, 0, wxALIGN_CENTER_VERTICAL);
    texts->Add(m_rowText, 1, wxEXPAND);
    texts->Add(m_unmarkedLabel, 0, wxALIGN_CENTER_VERTICAL);
    texts->Add(m_unmarkedText, 1, wxEXPAND);
    group->Add(m_marks, 0, wxALL, 4);
    group->Add(m_rowTextCheck, 0, wxLEFT | wxRIGHT | wxBOTTOM, 4);
    group->Add(texts, 0, wxEXPAND | wxALL, 4);
    // In the one-text layout a survey's rows are neither marked nor told apart.
    if (m_oneRowText) {
        // This lasts because Write never enables the marks box; the two unmarked fields stay off
        // through the m_oneRowText test there.
        m_marks->Disable();
        m_unmarkedLabel->Disable();
        m_unmarkedText->Disable();
    }

    m_choiceLabel = new wxStaticText(this, wxID_ANY, LoadResourceString(kStrFeedbackLabel));
    m_choice = MakeChoice(this, kIdChoice, {kStrFeedbackResult, kStrFeedbackNone});
    m_timeMode = MakeChoice(this, kIdTimeMode, {kStrContinueWhereStopped, kStrContinueAt});
    m_time = new wxTextCtrl(this, kIdTime, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(90), -1));
    m_colour1 = new ColourSwatchButton(this, kIdColour1);
    m_colour2 = new ColourSwatchButton(this, kIdColour2);
    auto* timeRow = new wxBoxSizer(wxHORIZONTAL);
    timeRow->Add(m_timeMode, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, 4);
    timeRow->Add(m_time, 0, wxALIGN_CENTER_VERTICAL);
    auto* rest = new wxFlexGridSizer(2, 6, 6);
    rest->AddGrowableCol(1);
    rest->Add(m_choiceLabel, 0, wxALIGN_CENTER_VERTICAL);
    rest->Add(m_choice, 0);
    rest->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrContinueLabel)), 0, wxALIGN_CENTER_VERTICAL);
    rest->Add(timeRow, 0);
    rest->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrColour1)), 0, wxALIGN_CENTER_VERTICAL);
    rest->Add(m_colour1, 0);
    rest->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrColour2)), 0, wxALIGN_CENTER_VERTICAL);
    rest->Add(m_colour2, 0);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(group, 0, wxEXPAND | wxBOTTOM, 8);
    sizer->Add(rest, 0, wxEXPAND);
    SetSizer(sizer);

    // Setting a check box or choice from code sends no such event, so the Write inside Refresh
    // does not start another round. Refresh is this class's own method and hides the repainting
    // one of wxWindow.
    for (wxWindow* check : {static_cast<wxWindow*>(m_marks), static_cast<wxWindow*>(m_rowTextCheck)})
        check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Refresh(); });
    m_timeMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Refresh(); });
    // Has to come last, since it touches nearly every control made above.
    Write();
}

form::OptionsFields AnnotationOptionsControl::Fields() const
{
    form::OptionsFields fields;
    fields.colour1 = FromRgb(m_colour1->Colour());
    fields.colour2 = FromRgb(m_colour2->Colour());
    fields.rowText = m_rowText->GetValue();
    fields.unmarkedText = m_unmarkedText->GetValue();
    // IsThisEnabled asks for the control's own state. IsEnabled would also look at the ancestors,
    // and a dialog disabled for a moment by a message box would make a usable field count as
    // disabled.
    fields.rowTextEnabled = m_rowText->IsThisEnabled() && IsThisEnabled();
    fields.choice = m_choice->GetSelection();
    fields.marksChecked = m_marks->GetValue();
    fields.rowTextChecked = m_rowTextCheck->GetValue();
    fields.timeMode = m_timeMode->GetSelection();
    fields.timeText = m_time->GetValue();
    fields.timeEnabled = m_time->IsThisEnabled() && IsThisEnabled();
    return fields;
}

bool AnnotationOptionsControl::Read(wxString* error)
{
    // The working copy itself is handed over, so do not count on it being unchanged when the
    // result is false. An empty message is the only sign of success.
    const wxString message = form::ReadFields(Fields(), m_source.GetOptionsContext(), m_working);
    if (error)
        *error = message;
    return message.empty();
}

void AnnotationOptionsControl::Write()
{
    const form::OptionsContext context = m_source.GetOptionsContext();
    const form::OptionsFields fields = form::FieldsOf(m_working, context);
    m_colour1->SetColour(ToRgb(fields.colour1));
    m_colour2->SetColour(ToRgb(fields.colour2));
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_rowText->ChangeValue(fields.rowText);
    m_unmarkedText->ChangeValue(fields.unmarkedText);
    m_choice->SetSelection(fields.choice);
    m_marks->SetValue(fields.marksChecked);
    m_rowTextCheck->SetValue(fields.rowTextChecked);
    const bool rowTexts = fields.rowTextEnabled;
    m_rowTextLabel->Enable(rowTexts);
    m_rowText->Enable(rowTexts);
    m_unmarkedLabel->Enable(rowTexts && !m_oneRowText);
    m_unmarkedText->Enable(rowTexts && !m_oneRowText);
    m_choiceLabel->Enable(context.actionAllowed);
    m_choice->Enable(context.actionAllowed);
    m_timeMode->SetSelection(fields.timeMode);
    m_time->ChangeValue(fields.timeText);
    // Index 1 is the second entry of the time mode choice, the one that needs a time. Showing or
    // hiding changes the space the row takes, hence the Layout after it.
    m_time->Show(fields.timeMode == 1);
    Layout();
}

void AnnotationOptionsControl::Refresh()
{
    // The message is dropped on purpose of the call: a field still half filled in must not raise a
    // warning just because a check box was clicked.
    Read(nullptr);
    Write();
}

bool AnnotationOptionsControl::IsModified()
{
    // The comparison needs what the controls show now, so asking whether anything changed also
    // updates the working copy.
    Read(nullptr);
    AnnotationOptions initial = m_initial;
    // Reading clears the word and keeps the time within the project: neither is a change.
    initial.resetWord = 0;
    initial.time = form::ClampTime(initial.time, m_source.GetOptionsContext().timeBound);
    return !(m_working == initial);
}
