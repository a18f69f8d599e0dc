/*
 * Shows the player options as tabs chosen to suit the layout, the project and the player style.
 * The constructor picks the page kinds, creates a page for each and activates the starting one.
 * After that, a tab change first asks the current page whether it may be left and then activates
 * the new page, and OK asks the same question. ShowPlayerOptionsSheet runs the dialog and hands
 * the edited settings back only when it was confirmed.
 */
#include "ui/wizards/PlayerOptionsSheet.h"

#include <algorithm>

#include <wx/notebook.h>

#include "document/SettingsRoles.h"
#include "model/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/wizards/CompanionVideoPage.h"
#include "ui/wizards/PlayerAppearancePage1956.h"
#include "ui/wizards/PlayerAppearancePage2000.h"
#include "ui/wizards/PlayerAppearancePage3116.h"
#include "ui/wizards/PlayerAudioPage.h"
#include "ui/wizards/PlayerVideoPage.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// Collects what the choice of pages needs to know about the project. Without a model the default
// facts are returned, with present not set here.
PlayerOptionsProject ProjectFacts(TimelineModel* model)
{
    PlayerOptionsProject project;
    if (!model)
        return project;
    project.present = true;
    project.hasAudio = model->HasAudio();
    for (int index = 0; index < model->GetAnnotationElementCount(); ++index)
        if (const AnnotationElement* element = model->GetAnnotationElementAt(index))
            project.annotationTimes.push_back(element->GetTime());
    return project;
}

// Gives null for a window that is not an options page; callers then skip activation or let the
// user leave.
PlayerOptionsPage* AsOptionsPage(wxWindow* page)
{
    return dynamic_cast<PlayerOptionsPage*>(page);
}

} // namespace

PlayerOptionsSheet::PlayerOptionsSheet(wxWindow* parent, const ProductionSettings& settings,
                                       const PlayerLayoutTemplate& layout, TimelineModel* model, int startPage)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::Caption)),
      m_settings(settings),
      m_layout(layout),
      m_model(model)
{
    m_pages = new wxNotebook(this, wxID_ANY);
    // Must run before the loop, which creates the tabs from m_kinds.
    ChoosePages();
    // A kind without a page adds no tab. FindPage matches kinds to tabs by position, so such a
    // kind must not stay in m_kinds ahead of others.
    for (const PlayerOptionsPageKind kind : m_kinds)
        if (wxWindow* page = CreatePage(kind))
            m_pages->AddPage(page, LoadResourceString(TabTitleOf(kind)));
    if (m_pages->GetPageCount() > 0) {
        // An index outside the tabs falls back to the first: with three tabs, both -1 and 7 give
        // 0.
        const size_t first = startPage >= 0 && static_cast<size_t>(startPage) < m_pages->GetPageCount()
                                 ? static_cast<size_t>(startPage)
                                 : 0;
        // ChangeSelection sends no page events, so the first page has to be activated by hand.
        m_pages->ChangeSelection(first);
        if (PlayerOptionsPage* page = AsOptionsPage(m_pages->GetPage(first)))
            page->Activate();
    }
    ContentSizer()->Add(m_pages, wxSizerFlags(1).Expand());
    FinishLayout(wxOK | wxCANCEL);

    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        // The veto keeps the user on the current page when it refuses to be left.
        if (!LeaveCurrentPage())
            event.Veto();
        else
            event.Skip();
    });
    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        // Activation on every switch lets a page show values that another page has changed
        // meanwhile.
        if (PlayerOptionsPage* page = AsOptionsPage(m_pages->GetPage(static_cast<size_t>(event.GetSelection()))))
            page->Activate();
        event.Skip();
    });
    // Asking the current page is enough, because the others were asked when the user switched away
    // from them.
    CloseOnOkWhen([this] { return LeaveCurrentPage(); });
}

void PlayerOptionsSheet::GrowToFitPages()
{
    if (!GetSizer())
        return; // still being built: the first fit takes the page as it is
    // Drops the cached size; otherwise the minimum below could still be that of the earlier page
    // contents.
    m_pages->InvalidateBestSize();
    // The sizer measures the client area, so the frame is added. With a minimum of 500 by 400, a
    // window of 420 by 330 and a client area of 400 by 300, the result is 520 by 430.
    const wxSize needed = GetSizer()->GetMinSize() + (GetSize() - GetClientSize());
    const wxSize size = GetSize();
    if (needed.x > size.x || needed.y > size.y) {
        SetMinSize(needed);
        // Each side only grows: if 520 by 430 is needed, a window of 600 by 400 becomes 600 by
        // 430.
        SetSize(wxSize(std::max(size.x, needed.x), std::max(size.y, needed.y)));
    }
    Layout();
}

void PlayerOptionsSheet::ChoosePages()
{
    m_kinds = ChoosePlayerOptionsPages(m_layout, ProjectFacts(m_model), m_settings.general.rangeStart,
                                       m_settings.general.rangeEnd);
    // The chapter list's page comes with the check-tree page it is built on, the
    // placement page with element positions in the model; until then they are left out.
    std::erase(m_kinds, PlayerOptionsPageKind::Contents);
    std::erase(m_kinds, PlayerOptionsPageKind::AnnotationPlacement);
    // The main video page's style rule: the style without a control bar takes the
    // bare appearance page and a player movie.
    if (m_layout.firstArea) {
        const int style = m_settings.playerPage.playerStyle;
        // Works on the list after the kinds without a page were removed, and may change it again.
        ApplyPlayerStyleToPages(m_kinds, style, m_layout, AnnotationsEnabled(m_settings.playerPage) != 0);
        // True when the settings ask for the bare style although the layout does have a control
        // bar.
        styleForced = style == kBarePlayerStyle && !m_layout.noControlBar;
    }
    // Taken last, since the steps above can shift the positions in the list.
    contentsPageIndex = ContentsPageIndex(m_kinds);
}

wxWindow* PlayerOptionsSheet::CreatePage(PlayerOptionsPageKind kind)
{
    using Kind = PlayerOptionsPageKind;
    switch (kind) {
    case Kind::MainVideo:
        return new PlayerVideoPage(*this);
    case Kind::CompanionVideo:
        return new CompanionVideoPage(*this);
    case Kind::Audio:
        return new PlayerAudioPage(*this);
    case Kind::AppearanceBare:
        return new PlayerAppearancePage2000(*this);
    case Kind::AppearanceStandard:
        return new PlayerAppearancePage1956(*this);
    case Kind::AppearanceOwnPage:
        return new PlayerAppearancePage3116(*this);
    case Kind::AnnotationPlacement:
    case Kind::Contents:
        break;
    }
    // Tells the constructor to leave this kind without a tab.
    return nullptr;
}

int PlayerOptionsSheet::TabTitleOf(PlayerOptionsPageKind kind)
{
    switch (kind) {
    case PlayerOptionsPageKind::MainVideo:
        return PlayerOptionsText::VideoTab;
    case PlayerOptionsPageKind::CompanionVideo:
        return PlayerOptionsText::CompanionTab;
    case PlayerOptionsPageKind::Audio:
        return PlayerOptionsText::AudioTab;
    default:
        // The three appearance pages share one title.
        return PlayerOptionsText::AppearanceTab;
    }
}

wxWindow* PlayerOptionsSheet::FindPage(PlayerOptionsPageKind kind) const
{
    // Bounded by both the kinds and the tabs, so a kind without a tab at its position is not
    // looked up. Null means the sheet has no such page.
    for (size_t index = 0; index < m_kinds.size() && index < m_pages->GetPageCount(); ++index)
        if (m_kinds[index] == kind)
            return m_pages->GetPage(index);
    return nullptr;
}

bool PlayerOptionsSheet::LeaveCurrentPage()
{
    PlayerOptionsPage* page = AsOptionsPage(m_pages->GetCurrentPage());
    return !page || page->Leave();
}

bool ShowPlayerOptionsSheet(wxWindow* parent, ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                            TimelineModel* model, int startPage, bool* styleForced)
{
    PlayerOptionsSheet sheet(parent, settings, layout, model, startPage);
    const bool confirmed = sheet.ShowModal() == wxID_OK;
    // The sheet edits its own settings, so Cancel needs no undoing.
    if (confirmed)
        settings = sheet.Settings();
    // Reported after Cancel as well; a caller that does not need it passes null.
    if (styleForced)
        *styleForced = sheet.styleForced;
    return confirmed;
}
