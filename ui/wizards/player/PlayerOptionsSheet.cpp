/*
 * Builds a notebook of option pages and runs it as a modal dialog over a copy of the settings. The
 * page kinds are worked out first and then turned into pages. On a change of page the shown one is
 * asked to leave and may refuse; only then is the next one activated, and OK asks the shown page
 * in the same way. PlayerOptionsPage and PlayerContentsPage have no common base that offers
 * Activate and Leave, so small helpers cast to find which one they hold. Markers and annotation
 * positions live outside the copy, so Cancel has the pages put them back.
 */
#include "ui/wizards/player/PlayerOptionsSheet.h"

#include <algorithm>

#include <wx/notebook.h>

#include "document/settings/SettingsRoles.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "ui/wizards/player/AnnotationPlacementPage.h"
#include "ui/wizards/player/CompanionVideoPage.h"
#include "ui/wizards/player/PlayerAppearancePage1956.h"
#include "ui/wizards/player/PlayerAppearancePage2000.h"
#include "ui/wizards/player/PlayerAppearancePage3116.h"
#include "ui/wizards/player/PlayerAudioPage.h"
#include "ui/wizards/player/PlayerContentsPage.h"
#include "ui/wizards/player/PlayerVideoPage.h"
#include "ui/wizards/core/AnnotationPlacementIds.h"
#include "ui/wizards/core/PlayerOptionsIds.h"

namespace {

// Without a model the defaults come back with nothing filled in. Null elements are passed over, so
// annotationTimes can be shorter than the element count.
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

void ActivateOptionsPage(wxWindow* page)
{
    if (auto* options = dynamic_cast<PlayerOptionsPage*>(page))
        options->Activate();
    else if (auto* contents = dynamic_cast<PlayerContentsPage*>(page))
        contents->Activate();
}

bool LeaveOptionsPage(wxWindow* page)
{
    if (auto* options = dynamic_cast<PlayerOptionsPage*>(page))
        return options->Leave();
    if (auto* contents = dynamic_cast<PlayerContentsPage*>(page))
        return contents->Leave();
    // A page of neither kind, or no page at all, does not hold the user back; dynamic_cast of a
    // null pointer gives null.
    return true;
}

} // namespace

PlayerOptionsSheet::PlayerOptionsSheet(wxWindow* parent, const ProductionSettings& settings,
                                       const PlayerLayoutTemplate& layout, TimelineModel* model, int startPage,
                                       ProductionWizard* wizard)
    : DialogBase(parent, wxID_ANY, LoadResourceString(PlayerOptionsText::Caption)),
      m_settings(settings),
      m_layout(layout),
      m_model(model),
      m_wizard(wizard)
{
    m_pages = new wxNotebook(this, wxID_ANY);
    ChoosePages();
    // Pages are added in the order of m_kinds, because FindPage later pairs a kind with its page
    // by index alone.
    for (const PlayerOptionsPageKind kind : m_kinds)
        if (wxWindow* page = CreatePage(kind))
            m_pages->AddPage(page, LoadResourceString(TabTitleOf(kind)));
    if (m_pages->GetPageCount() > 0) {
        // An index outside the notebook falls back to the first page: with four pages, both 7 and
        // -1 open page 0. The sign is tested before the cast, which would turn -1 into a huge
        // number.
        const size_t first = startPage >= 0 && static_cast<size_t>(startPage) < m_pages->GetPageCount()
                                 ? static_cast<size_t>(startPage)
                                 : 0;
        // ChangeSelection sends no page events, and the handlers are bound further down, so the
        // first page has to be activated by hand.
        m_pages->ChangeSelection(first);
        ActivateOptionsPage(m_pages->GetPage(first));
    }
    ContentSizer()->Add(m_pages, wxSizerFlags(1).Expand());
    FinishLayout(wxOK | wxCANCEL);

    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& event) {
        if (!LeaveCurrentPage())
            event.Veto();
        else
            event.Skip();
    });
    m_pages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) {
        ActivateOptionsPage(m_pages->GetPage(static_cast<size_t>(event.GetSelection())));
        event.Skip();
    });
    CloseOnOkWhen([this] { return LeaveCurrentPage(); });
}

void PlayerOptionsSheet::GrowToFitPages()
{
    if (!GetSizer())
        return; // still being built: the first fit takes the page as it is
    // The notebook caches its best size; without this the sizer would go on using the size from
    // before the page's controls changed.
    m_pages->InvalidateBestSize();
    // The sizer's minimum covers the client area, so the frame is added: a minimum of 500 in a
    // window 616 wide with a client area of 600 needs 516, which already fits.
    const wxSize needed = GetSizer()->GetMinSize() + (GetSize() - GetClientSize());
    const wxSize size = GetSize();
    if (needed.x > size.x || needed.y > size.y) {
        SetMinSize(needed);
        // Each direction keeps the larger value, so the sheet grows but never shrinks here:
        // 600x400 with a need of 500x450 becomes 600x450.
        SetSize(wxSize(std::max(size.x, needed.x), std::max(size.y, needed.y)));
    }
    Layout();
}

void PlayerOptionsSheet::ChoosePages()
{
    m_kinds = ChoosePlayerOptionsPages(m_layout, ProjectFacts(m_model), m_settings.general.rangeStart,
                                       m_settings.general.rangeEnd);
    // The chapter page edits the markers of the wizard's export job.
    if (!m_wizard)
        std::erase(m_kinds, PlayerOptionsPageKind::Contents);
    // The main video page's style rule: the style without a control bar takes the
    // bare appearance page and a player movie.
    if (m_layout.firstArea) {
        const int style = m_settings.playerPage.playerStyle;
        ApplyPlayerStyleToPages(m_kinds, style, m_layout, AnnotationsEnabled(m_settings.playerPage) != 0);
        // Set only when the bare style meets a template that has a control bar; a template without
        // one does not count as forced.
        styleForced = style == kBarePlayerStyle && !m_layout.noControlBar;
    }
    // Taken last, since dropping the chapter page or applying the style can change the list and so
    // the index.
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
    case Kind::Contents:
        // This page needs the wizard, which is why ChoosePages drops the kind when there is none.
        return new PlayerContentsPage(*this, *m_wizard);
    case Kind::AnnotationPlacement:
        return new AnnotationPlacementPage(*this, m_model);
    }
    return nullptr;
}

int PlayerOptionsSheet::TabTitleOf(PlayerOptionsPageKind kind) const
{
    switch (kind) {
    case PlayerOptionsPageKind::MainVideo:
        return PlayerOptionsText::VideoTab;
    case PlayerOptionsPageKind::CompanionVideo:
        return PlayerOptionsText::CompanionTab;
    case PlayerOptionsPageKind::Audio:
        return PlayerOptionsText::AudioTab;
    case PlayerOptionsPageKind::AnnotationPlacement:
        return AnnotationPlacementText::Tab;
    case PlayerOptionsPageKind::Contents:
        return !m_layout.noControlBar && m_layout.companionPage ? PlayerOptionsText::ContentsListTab
                                                                : PlayerOptionsText::ContentsTab;
    // The appearance kinds share one title.
    default:
        return PlayerOptionsText::AppearanceTab;
    }
}

wxWindow* PlayerOptionsSheet::FindPage(PlayerOptionsPageKind kind) const
{
    for (size_t index = 0; index < m_kinds.size() && index < m_pages->GetPageCount(); ++index)
        if (m_kinds[index] == kind)
            return m_pages->GetPage(index);
    return nullptr;
}

bool PlayerOptionsSheet::LeaveCurrentPage()
{
    return LeaveOptionsPage(m_pages->GetCurrentPage());
}

bool PlayerOptionsSheet::ShowPageOf(PlayerOptionsPageKind kind)
{
    wxWindow* page = FindPage(kind);
    if (!page)
        return false;
    // Unlike ChangeSelection, SetSelection sends the page events, so the handlers leave the old
    // page and activate the new one.
    m_pages->SetSelection(static_cast<size_t>(m_pages->FindPage(page)));
    return true;
}

PlayerContentsPage* PlayerOptionsSheet::ContentsPage() const
{
    return dynamic_cast<PlayerContentsPage*>(FindPage(PlayerOptionsPageKind::Contents));
}

void PlayerOptionsSheet::RestoreOutsideSettings()
{
    // Either page may be absent from the sheet; the lookup then gives null and there is nothing to
    // put back.
    if (PlayerContentsPage* contents = ContentsPage())
        contents->RestoreChapters();
    if (auto* placement = dynamic_cast<AnnotationPlacementPage*>(FindPage(PlayerOptionsPageKind::AnnotationPlacement)))
        placement->RestorePositions();
}

bool ShowPlayerOptionsSheet(wxWindow* parent, ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                            TimelineModel* model, const PlayerOptionsOpening& opening)
{
    // The sheet copies the settings, so the caller's object stays as it was until the assignment
    // after OK.
    PlayerOptionsSheet sheet(parent, settings, layout, model, opening.startPage, opening.wizard);
    if (opening.startKind)
        sheet.ShowPageOf(*opening.startKind);
    const bool confirmed = sheet.ShowModal() == wxID_OK;
    if (confirmed)
        settings = sheet.Settings();
    else
        sheet.RestoreOutsideSettings();
    // Reported after Cancel as well as after OK.
    if (opening.styleForced)
        *opening.styleForced = sheet.styleForced;
    return confirmed;
}
