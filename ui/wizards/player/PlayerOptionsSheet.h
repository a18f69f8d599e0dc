#pragma once
// The options of a packaged player output in one sheet: its video, its companion
// video, its sound, its chapters and its looks, the pages chosen by the player
// template and the project. The pages edit a copy of the settings; OK hands the copy
// back, Cancel leaves the caller's settings (and the chapter markers and annotation
// positions) as they were.
#include <optional>
#include <vector>

#include "document/settings/ProductionSettings.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/toolkit/dialogs/DialogBase.h"
#include "ui/wizards/core/PlayerOptionsRules.h"

class PlayerContentsPage;
class ProductionWizard;
class TimelineModel;
class wxNotebook;

class PlayerOptionsSheet : public DialogBase {
public:
    // The chapter page needs the wizard whose export job holds the markers; without
    // one the sheet leaves it out.
    PlayerOptionsSheet(wxWindow* parent, const ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                       TimelineModel* model, int startPage = 0, ProductionWizard* wizard = nullptr);

    ProductionSettings& Settings() { return m_settings; }
    const PlayerLayoutTemplate& Layout() const { return m_layout; }
    TimelineModel* Model() const { return m_model; }
    // The wizard that opened the sheet; null without one.
    ProductionWizard* Wizard() const { return m_wizard; }
    wxNotebook* Pages() const { return m_pages; }
    const std::vector<PlayerOptionsPageKind>& PageKinds() const { return m_kinds; }
    // The page of a kind, or null when the sheet does not show it.
    wxWindow* FindPage(PlayerOptionsPageKind kind) const;

    // The style without a control bar made the output a player movie; the video page
    // says so once.
    bool styleForced = false;
    // The index of the contents page, or -1.
    int contentsPageIndex = -1;

    // Grows the sheet when a page needs more room than it has.
    void GrowToFitPages();
    // Leaves the shown page; false when it keeps the user there.
    bool LeaveCurrentPage();
    // Shows the page of kind; false when the sheet does not have it.
    bool ShowPageOf(PlayerOptionsPageKind kind);
    // After Cancel: what the pages changed outside the settings goes back.
    void RestoreOutsideSettings();

private:
    void ChoosePages();
    wxWindow* CreatePage(PlayerOptionsPageKind kind);
    int TabTitleOf(PlayerOptionsPageKind kind) const;
    PlayerContentsPage* ContentsPage() const;

    ProductionSettings m_settings;
    PlayerLayoutTemplate m_layout;
    TimelineModel* m_model;
    ProductionWizard* m_wizard;
    std::vector<PlayerOptionsPageKind> m_kinds;
    wxNotebook* m_pages;
};

// How the sheet opens: on the page of index startPage, or of startKind when the sheet
// has that page; wizard as for the sheet; styleForced, when given, is told whether
// the player style made the output a player movie.
struct PlayerOptionsOpening {
    int startPage = 0;
    std::optional<PlayerOptionsPageKind> startKind;
    ProductionWizard* wizard = nullptr;
    bool* styleForced = nullptr;
};

// Runs the sheet over settings: true on OK, with the sheet's edits in settings;
// false, with settings untouched, otherwise.
bool ShowPlayerOptionsSheet(wxWindow* parent, ProductionSettings& settings, const PlayerLayoutTemplate& layout,
                            TimelineModel* model, const PlayerOptionsOpening& opening = {});
