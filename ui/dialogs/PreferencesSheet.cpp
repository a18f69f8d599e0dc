/*
 * Puts the preference pages into a notebook and decides when each may be left and committed.
 * Turning to another tab runs Leave on the old page, which can stop the change, and marks the new
 * one as shown. OK runs Leave on the shown pages and then Commit on the same ones, so a page that
 * was not opened takes no part.
 */
#include "ui/dialogs/PreferencesSheet.h"

#include <wx/button.h>

#include "platform/profile/ProfileStore.h"
#include "resources/StringTable.h"
#include "ui/dialogs/HotkeyPreferencesPage.h"
#include "ui/dialogs/PreferencesPage3043.h"
#include "ui/dialogs/PreferencesPage3044.h"
#include "ui/dialogs/PreferencesPage3117.h"
#include "ui/dialogs/PreferencesPage541.h"
#include "ui/dialogs/core/DialogIds.h"

PreferencesSheet::PreferencesSheet(wxWindow* parent, ProductionSettings* settings, PreferencesContext context,
                                   int startPage)
    : DialogBase(parent, wxID_ANY, LoadResourceString(IDS_PREFERENCES),
                 wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_context(std::move(context))
{
    m_pages = new wxNotebook(this, wxID_ANY);
    m_kinds.emplace_back(General, new PreferencesPage541(m_pages, *settings, m_context.programDataFolder));
    m_kinds.emplace_back(Companion, new PreferencesPage3043(m_pages, *settings, m_context));
    // A missing entry reads as 1, so the page is there unless the profile says 0; without a
    // profile it is left out.
    if (m_context.profile &&
        m_context.profile->GetInt(m_context.profileSection, PreferencesContext::kCleanupPageEntry, 1) != 0)
        m_kinds.emplace_back(Cleanup, new PreferencesPage3044(m_pages, m_context));
    m_kinds.emplace_back(Transitions, new PreferencesPage3117(m_pages, *settings));
    m_kinds.emplace_back(Hotkeys, new HotkeyPreferencesPage(m_pages, *settings, m_context));
    for (const auto& [kind, page] : m_kinds)
        m_pages->AddPage(page, page->GetTitle());
    ContentSizer()->Add(m_pages, wxSizerFlags(1).Expand());
    FinishLayout(wxOK | wxCANCEL);
    SetMinSize(GetSize());

    // The start page is a tab position, not a Page value: without the clean-up page, 2 opens
    // Transitions. Positions outside the tabs fall back to 0.
    const int first = startPage >= 0 && startPage < static_cast<int>(m_pages->GetPageCount()) ? startPage : 0;
    m_pages->ChangeSelection(static_cast<size_t>(first));
    // ChangeSelection sends no page events, so the first page is marked by hand.
    CurrentPage()->MarkShown();
    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &PreferencesSheet::OnPageChanging, this);
    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &PreferencesSheet::OnPageChanged, this);
    CloseOnOkWhen([this] { return Confirm(); });
}

PreferencesPage* PreferencesSheet::FindPage(Page page) const
{
    for (const auto& [kind, window] : m_kinds)
        if (kind == page)
            return window;
    return nullptr;
}

PreferencesPage* PreferencesSheet::CurrentPage() const
{
    return static_cast<PreferencesPage*>(m_pages->GetCurrentPage());
}

void PreferencesSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    // During this event the selection is still the page being left.
    if (PreferencesPage* page = CurrentPage(); page && !page->Leave())
        event.Veto();
}

void PreferencesSheet::OnPageChanged(wxBookCtrlEvent& event)
{
    if (PreferencesPage* page = CurrentPage())
        page->MarkShown();
    event.Skip();
}

bool PreferencesSheet::Confirm()
{
    // The page in front first: a refusal there is what the user is looking at.
    if (!CurrentPage()->Leave())
        return false;
    for (size_t index = 0; index < m_pages->GetPageCount(); ++index) {
        auto* page = static_cast<PreferencesPage*>(m_pages->GetPage(index));
        if (page->WasShown() && page != CurrentPage() && !page->Leave()) {
            m_pages->ChangeSelection(index);
            return false;
        }
    }
    // Commit waits until no page refuses, so a refusal leaves nothing committed.
    for (const auto& [kind, page] : m_kinds)
        if (page->WasShown())
            page->Commit();
    return true;
}
