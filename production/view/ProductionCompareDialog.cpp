/*
 * Builds two equal columns, each a name above a read-only text, and marks in bold the values that
 * differ. MakeSide does one column and is called twice with the texts swapped, because the bold
 * ranges are positions within that column's own text.
 */
#include "production/view/ProductionCompareDialog.h"

#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "production/history/HistoryIds.h"
#include "production/history/HistoryTexts.h"
#include "resources/StringTable.h"

namespace {

wxTextCtrl* MakeSide(wxWindow* parent, wxSizer* column, int nameId, const wxString& name, int textId,
                     const wxString& text, const wxString& otherText)
{
    column->Add(new wxStaticText(parent, nameId, name), wxSizerFlags().Border(wxBOTTOM, 4));
    // The text is set here, before the styles, as the ranges need existing characters. On Windows
    // a plain multi-line control cannot style single ranges, so the rich style is needed.
    auto* control = new wxTextCtrl(parent, textId, text, wxDefaultPosition, wxSize(320, 400),
                                   wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2);
    // The button-face colour shows that the text cannot be edited.
    control->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Just the weight is set, so font face, size and colours stay as they are.
    wxTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    for (const auto& [start, end] : DifferingValueRanges(text, otherText))
        control->SetStyle(static_cast<long>(start), static_cast<long>(end), bold);
    column->Add(control, wxSizerFlags(1).Expand());
    return control;
}

} // namespace

ProductionCompareDialog::ProductionCompareDialog(wxWindow* parent, const wxString& leftName, const wxString& leftText,
                                                 const wxString& rightName, const wxString& rightText)
    : DialogBase(parent, IDD_PRODUCTION_COMPARE, LoadResourceString(IDD_PRODUCTION_COMPARE),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* right = new wxBoxSizer(wxVERTICAL);
    m_left = MakeSide(this, left, IDC_COMPARE_LEFT_NAME, leftName, IDC_COMPARE_LEFT_TEXT, leftText, rightText);
    m_right = MakeSide(this, right, IDC_COMPARE_RIGHT_NAME, rightName, IDC_COMPARE_RIGHT_TEXT, rightText, leftText);
    // Both columns have proportion 1 and share extra width equally when the dialog is resized.
    row->Add(left, wxSizerFlags(1).Expand().Border(wxRIGHT, Margin));
    row->Add(right, wxSizerFlags(1).Expand());
    ContentSizer()->Add(row, wxSizerFlags(1).Expand());
    FinishLayout(wxOK);
}
