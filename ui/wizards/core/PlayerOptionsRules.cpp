/*
 * Decides which pages the player options sheet holds and in what order, and adapts that list when
 * the player style changes. ChoosePlayerOptionsPages builds the list from the template, the
 * project and the production range. ApplyPlayerStyleToPages then edits such a list in place,
 * touching only its appearance page, and ContentsPageIndex finds the contents page in it. The
 * functions keep no state of their own; the list and the settings belong to the caller.
 */
#include "ui/wizards/core/PlayerOptionsRules.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"

namespace {

bool IsAppearancePage(PlayerOptionsPageKind kind)
{
    return kind == PlayerOptionsPageKind::AppearanceBare || kind == PlayerOptionsPageKind::AppearanceStandard ||
           kind == PlayerOptionsPageKind::AppearanceOwnPage;
}

bool AnyAnnotationInRange(const std::vector<int64_t>& times, int64_t rangeStart, int64_t rangeEnd)
{
    if (times.empty())
        return false;
    return std::any_of(times.begin(), times.end(),
                       [&](int64_t time) { return AnnotationTimeInRange(time, rangeStart, rangeEnd); });
}

} // namespace

bool AnnotationTimeInRange(int64_t time, int64_t rangeStart, int64_t rangeEnd)
{
    // Only two negative ends mean the whole project. With a single negative end the comparison
    // still decides: -1 to 500 takes in time 300, while 100 to -1 takes in nothing.
    return (rangeStart < 0 && rangeEnd < 0) || (rangeStart <= time && time <= rangeEnd);
}

std::vector<PlayerOptionsPageKind> ChoosePlayerOptionsPages(const PlayerLayoutTemplate& layout,
                                                            const PlayerOptionsProject& project, int64_t rangeStart,
                                                            int64_t rangeEnd)
{
    using Kind = PlayerOptionsPageKind;
    std::vector<Kind> pages;
    if (layout.firstArea)
        pages.push_back(Kind::MainVideo);
    if (layout.besideVideo)
        pages.push_back(Kind::CompanionVideo);
    // Without a project there is nothing to rule out sound or annotations, so the template alone
    // decides on those pages.
    if (!project.present || project.hasAudio)
        pages.push_back(Kind::Audio);
    if (layout.ownPage &&
        (!project.present || AnyAnnotationInRange(project.annotationTimes, rangeStart, rangeEnd)))
        pages.push_back(Kind::AnnotationPlacement);
    // The contents page is the reverse case: it needs a project.
    if (project.present && OffersContentsPage(layout))
        pages.push_back(Kind::Contents);
    // A missing control bar wins over an annotation page of the template's own. At most one
    // appearance page is added, and it comes last.
    if (layout.companionPage)
        pages.push_back(layout.noControlBar ? Kind::AppearanceBare
                        : layout.ownPage    ? Kind::AppearanceOwnPage
                                            : Kind::AppearanceStandard);
    return pages;
}

bool ApplyPlayerStyleToPages(std::vector<PlayerOptionsPageKind>& pages, int playerStyle,
                             const PlayerLayoutTemplate& layout, bool annotationsEnabled)
{
    using Kind = PlayerOptionsPageKind;
    Kind wanted;
    // The bare style is tested before the template, so it brings an appearance page even to a
    // template without a companion page.
    if (playerStyle == kBarePlayerStyle)
        wanted = Kind::AppearanceBare;
    else if (layout.companionPage)
        wanted = annotationsEnabled ? Kind::AppearanceOwnPage : Kind::AppearanceStandard;
    else
        return false;
    // The first match is enough, because ChoosePlayerOptionsPages adds no second appearance page.
    const auto appearance = std::find_if(pages.begin(), pages.end(), IsAppearancePage);
    if (appearance == pages.end()) {
        pages.push_back(wanted);
        return true;
    }
    // Reporting false for an unchanged page tells the caller that the sheet can stay as it is.
    if (*appearance == wanted)
        return false;
    *appearance = wanted;
    return true;
}

// The project is not looked at here; ChoosePlayerOptionsPages adds that condition itself.
bool OffersContentsPage(const PlayerLayoutTemplate& layout)
{
    // A player with its control bar and a page of its own but no chapter area has
    // no table of contents to set up.
    return layout.secondArea || !layout.companionPage || layout.noControlBar;
}

int ContentsPageIndex(const std::vector<PlayerOptionsPageKind>& pages)
{
    const auto found = std::find(pages.begin(), pages.end(), PlayerOptionsPageKind::Contents);
    return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void NormalizeCompanionType(ProductionSettings& settings)
{
    // The type is worked out from the settings, so the main output's type must be set before this
    // call.
    settings.companion.output.format.outputType = CompanionOutputTypeOf(settings);
}
