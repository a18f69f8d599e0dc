/*
 * Lays out one numbered row per introduction step, then the check box and an OK button, and
 * answers afterwards whether the box was left ticked.
 */
#include "ui/editors/captions/CaptionIntroDialog.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "resources/StringTable.h"

namespace {

constexpr int kStrIntroTitle = 27898;
constexpr int kStrShowAgain = 27899;
// The three steps: write, start, time.
constexpr int kStrIntroSteps[] = {1154, 1167, 1168};
constexpr int kTextWidth = 380;

} // namespace

CaptionIntroDialog::CaptionIntroDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, LoadResourceString(kStrIntroTitle))
{
    const int gap = FromDIP(10);
    auto* column = new wxBoxSizer(wxVERTICAL);
    int number = 0;
    for (const int step : kStrIntroSteps) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The number is raised before it is printed, so the badges read 1, 2 and 3 in the order of
        // kStrIntroSteps.
        auto* badge = new wxStaticText(this, wxID_ANY, wxString::Format("%d", ++number));
        badge->SetFont(badge->GetFont().Bold().Scaled(1.6f));
        row->Add(badge, 0, wxRIGHT, gap);
        auto* text = new wxStaticText(this, wxID_ANY, LoadResourceString(step));
        // Wrapped before the dialog is fitted, so that the fit measures the broken lines and not
        // one long one.
        text->Wrap(FromDIP(kTextWidth));
        row->Add(text, 1, wxALIGN_CENTER_VERTICAL);
        column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, gap);
    }
    m_showAgain = new wxCheckBox(this, IdShowAgain, LoadResourceString(kStrShowAgain));
    // Ticked from the start: a user who just presses OK will see the introduction again.
    m_showAgain->SetValue(true);
    column->Add(m_showAgain, 0, wxALL, gap);
    column->Add(CreateSeparatedButtonSizer(wxOK), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, gap);
    SetSizerAndFit(column);
    CentreOnParent();
}

bool CaptionIntroDialog::ShowAgain() const
{
    // Reads the control itself, so ask before the dialog is destroyed.
    return m_showAgain->GetValue();
}
