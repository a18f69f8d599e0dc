/*
 * Gives the option pages their shared plumbing: the sheet's settings copy, the page margin and
 * relayout, and edit tracking that ignores changes made while m_updating is set.
 */
#include "ui/wizards/player/PlayerOptionsPage.h"

#include <algorithm>

#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "ui/wizards/player/PlayerOptionsSheet.h"

PlayerOptionsPage::PlayerOptionsPage(PlayerOptionsSheet& sheet) : wxPanel(sheet.Pages()), m_sheet(sheet) {}

ProductionSettings& PlayerOptionsPage::Settings()
{
    return m_sheet.Settings();
}

wxBoxSizer* PlayerOptionsPage::CreatePageSizer()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* page = new wxBoxSizer(wxVERTICAL);
    outer->Add(page, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(outer);
    return page;
}

void PlayerOptionsPage::RelayoutPage()
{
    Layout();
    m_sheet.GrowToFitPages();
}

void PlayerOptionsPage::MarkModified()
{
    if (!m_updating)
        m_modified = true;
}

std::optional<int> PlayerOptionsPage::ReadClampedEdit(wxTextCtrl* edit, int lo, int hi, bool writeBackLow)
{
    long value = 0;
    const wxString text = edit->GetValue().Strip(wxString::both);
    if (!text.ToLong(&value))
        return std::nullopt;
    // With 10..100, "500" gives 100 and the edit is rewritten; "5" gives 10, but with writeBackLow
    // false the edit keeps "5", so typing can go on to "50". ChangeValue sends no text event, so
    // the rewrite starts no handler.
    const int clamped = static_cast<int>(std::clamp<long>(value, lo, hi));
    if (clamped != value && (value > hi || writeBackLow))
        edit->ChangeValue(wxString::Format("%d", clamped));
    return clamped;
}
