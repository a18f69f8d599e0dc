#pragma once
// The chapter page of the player options sheet: the wizard's chapter page over the
// sheet's copy of the settings. Its marker edits go to the export job's renderer
// copy as on the wizard's page; a cancelled sheet puts the markers back as they were.
#include <optional>
#include <vector>

#include "model/markers/ChapterEntry.h"
#include "ui/wizards/productionwizard/CheckTreePage.h"

class PlayerOptionsSheet;

class PlayerContentsPage : public CheckTreePage {
public:
    PlayerContentsPage(PlayerOptionsSheet& sheet, ProductionWizard& wizard);
    ~PlayerContentsPage() override;

    // The page is shown: the list and the controls take the markers and the settings.
    void Activate() { ShowChapters(); }
    // The page is left (another page or OK): its state goes into the settings.
    bool Leave() { return Commit(); }
    // The sheet was cancelled: markers and chapter entries as they were on opening.
    void RestoreChapters();

protected:
    // The sheet's page always offers the chapter list; the looks only when the
    // player shows annotations.
    void ShowControlsForOutput() override;

private:
    struct MarkerState;
    std::vector<MarkerState> m_markers;
    std::optional<std::vector<ChapterEntry>> m_chapters; // none without a renderer copy
};
