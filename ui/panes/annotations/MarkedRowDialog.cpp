/*
 * Edits one row made of three strings: its text, and a second and third text that either follow
 * the default from the effective options or are the row's own. The radio buttons choose between
 * the two, and UpdateControls fills and enables the fields to match. m_row is written only in
 * Confirm, so nothing is stored on Cancel.
 */
#include "ui/panes/annotations/MarkedRowDialog.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/overlays/AnnotationQueries.h"
#include "resources/AskUser.h"
#include "ui/panes/core/annotations/AnnotationPaneIds.h"

using namespace annotationids;

MarkedRowDialog::MarkedRowDialog(wxWindow* parent, ThreeStrings& row, const AnnotationSubRecord& subRecord,
                                 const AnnotationElement* element, bool marked)
    : DialogBase(parent, wxID_ANY, LoadResourceString(kStrRowTitle), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_row(row), m_options(GetEffectiveOptions(subRecord, element)), m_marked(marked)
{
    m_first = new wxTextCtrl(this, kIdRowFirstText, row.first, wxDefaultPosition, wxSize(FromDIP(280), -1));
    m_default = new wxRadioButton(this, kIdDefaultRowText, LoadResourceString(kStrDefaultRowText), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    m_own = new wxRadioButton(this, kIdOwnRowText, LoadResourceString(kStrOwnRowText));
    m_second = new wxTextCtrl(this, kIdRowSecondText);
    m_third = new wxTextCtrl(this, kIdRowThirdText);
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrRowLabel)), 0, wxBOTTOM, 3);
    ContentSizer()->Add(m_first, 0, wxEXPAND | wxBOTTOM, 10);
    ContentSizer()->Add(m_default, 0, wxBOTTOM, 4);
    ContentSizer()->Add(m_own, 0, wxBOTTOM, 4);
    ContentSizer()->Add(m_second, 0, wxEXPAND | wxLEFT | wxBOTTOM, 16);
    ContentSizer()->Add(new wxStaticText(this, wxID_ANY, LoadResourceString(kStrExtraRowText)), 0, wxLEFT | wxBOTTOM,
                        16);
    ContentSizer()->Add(m_third, 0, wxEXPAND | wxLEFT, 16);
    // An empty second text counts as default just like the marker, but a third text alone makes
    // the row its own: an empty second with third "x" opens with the own button set.
    const bool usesDefault = (row.second.empty() || row.second == kDefaultRowMarker) && row.third.empty();
    m_default->SetValue(usesDefault);
    m_own->SetValue(!usesDefault);
    // Shows the text the default stands for, so the marker itself does not appear in the field.
    m_second->ChangeValue(usesDefault ? DefaultRowText() : row.second);
    m_third->ChangeValue(row.third);
    for (wxRadioButton* radio : {m_default, m_own})
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateControls(); });
    UpdateControls();
    FinishLayout(wxOK | wxCANCEL);
    CloseOnOkWhen([this] { return Confirm(); });
    m_first->SetFocus();
}

wxString MarkedRowDialog::DefaultRowText() const
{
    // For a variant other than 0 one text serves marked and unmarked rows alike.
    if (m_options.variant != 0)
        return m_options.variantRowText;
    return m_marked ? m_options.markedRowText : m_options.unmarkedRowText;
}

void MarkedRowDialog::UpdateControls()
{
    const bool own = m_own->GetValue();
    if (!own) {
        // Choosing the default overwrites what was typed; going back to own text then starts from
        // the default wording.
        m_second->ChangeValue(DefaultRowText());
        m_third->ChangeValue(wxEmptyString);
    }
    m_second->Enable(own);
    m_third->Enable(own);
}

bool MarkedRowDialog::Confirm()
{
    // Asked before m_row is touched, so after a refusal the row still holds its old strings.
    if (m_own->GetValue() && !m_options.rowTextFlag &&
        AskUser(PromptOkCancel | PromptIconQuestion, kStrAskOwnRowText) != AnswerOk)
        return false;
    m_row.first = m_first->GetValue();
    if (m_own->GetValue()) {
        m_row.second = m_second->GetValue();
        m_row.third = m_third->GetValue();
    } else {
        // Stores the marker, not the text on display, so the next opening finds the row on default
        // and shows the wording of the options valid then.
        m_row.second = kDefaultRowMarker;
        m_row.third.clear();
    }
    return true;
}
