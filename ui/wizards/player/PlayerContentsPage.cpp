/*
 * Notes the renderer's markers and chapter list while the page is built, so that a cancelled sheet
 * can undo edits made directly in them. The settings need no such record, since the page edits the
 * sheet's own copy. A page that found no renderer when it was built restores nothing.
 */
#include "ui/wizards/player/PlayerContentsPage.h"

#include <algorithm>

#include <wx/notebook.h>

#include "document/settings/SettingsRoles.h"
#include "playback/renderer/TimelineRenderer.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"

namespace {
constexpr int kContentsTemplate = 1514, kContentsHelp = 9869618;
// Control variants of the chapter page: the list, and the list with its looks.
constexpr int kListOnly = 3, kListAndLooks = 4;
} // namespace

struct PlayerContentsPage::MarkerState {
    TimelineMarker* marker;
    wxString name;
    bool listed;
    int level;
};

PlayerContentsPage::PlayerContentsPage(PlayerOptionsSheet& sheet, ProductionWizard& wizard)
    : CheckTreePage(&wizard, sheet.Pages(), kContentsTemplate)
{
    EditSettings(sheet.Settings());
    SetHelpId(kContentsHelp);
    // The record is taken before EnsureCreated, so nothing that creating the page may change in
    // the markers gets into it.
    if (TimelineRenderer* renderer = Renderer()) {
        for (const auto& marker : renderer->markers)
            if (marker)
                m_markers.push_back({marker.get(), marker->name, marker->listed, marker->level});
        m_chapters = renderer->chapters;
    }
    EnsureCreated();
}

// Defined here because destroying the vector needs the complete MarkerState, which the header only
// declares.
PlayerContentsPage::~PlayerContentsPage() = default;

void PlayerContentsPage::ShowControlsForOutput()
{
    FillTree(AnnotationsEnabled(Settings().playerPage) ? kListAndLooks : kListOnly);
}

void PlayerContentsPage::RestoreChapters()
{
    TimelineRenderer* renderer = Renderer();
    if (!renderer || !m_chapters)
        return;
    // A start marker the page made lives in the renderer copy only: it goes again.
    std::erase_if(renderer->markers, [this](const auto& marker) {
        // Null entries stay; the others stay only when their address is in the record.
        return marker && std::none_of(m_markers.begin(), m_markers.end(),
                                      [&](const MarkerState& kept) { return kept.marker == marker.get(); });
    });
    for (const MarkerState& kept : m_markers) {
        kept.marker->name = kept.name;
        kept.marker->listed = kept.listed;
        kept.marker->level = kept.level;
    }
    renderer->chapters = *m_chapters;
}
