/*
 * Carries the player page's choices into the production settings and finds the chosen row again
 * later. ApplyPlayerTemplate writes the template's switches, ApplyPlayerSize the row's areas and
 * totals, and CommitPlayerChoice the values stored on leaving. SelectPlayerSizeRow reads the
 * totals that ApplyPlayerSize stored, where a pair of -1 means that no listed size is remembered.
 * The keptSize flag must be the same for writing and reading, since it picks which pair of totals
 * is used.
 */
#include "ui/dialogs/core/PlayerSizeChoice.h"

#include <algorithm>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"

using namespace OutputSizeMath;

namespace {

constexpr int kShownControls = 2;
constexpr int kControlsOnly = 1;
constexpr int kPlainPlayerStyle = 8;
constexpr int kBareVideoStyle = 6;

void SetTotals(int& width, int& height, FrameSize size)
{
    width = size.width;
    height = size.height;
}

} // namespace

// keptSize only decides which field receives the template's id; the switches go to the same
// settings either way.
void ApplyPlayerTemplate(ProductionSettings& settings, const PlayerLayoutTemplate& t, bool keptSize)
{
    settings.general.layoutFlagA = t.besideVideo ? 1 : 0;
    // Both flags end up 0 for a template that streams the second video without placing it beside
    // the main one.
    settings.general.layoutFlagB = t.besideVideo ? 0 : (t.secondStream ? 0 : 1);
    settings.outputList.companionRequested = t.secondArea ? 1 : 0;
    int& controls = PlayerControlsMode(settings.playerPage);
    if (t.noControlBar) {
        settings.output.format.outputType = OutputType::Player;
        settings.playerPage.playerTemplateFlag = 1;
        // Only the shown mode is stepped down; a mode of 0 stays 0.
        if (controls == kShownControls)
            controls = kControlsOnly;
        settings.playerPage.playerStyle = kBareVideoStyle;
    } else {
        // Controls are shown only for a template with a companion page that is not a page of its
        // own.
        controls = (!t.companionPage || t.ownPage) ? 0 : kShownControls;
        settings.playerPage.playerTemplateFlag = 0;
        settings.playerPage.playerStyle = kPlainPlayerStyle;
    }
    // Only a template with a page of its own carries the annotations; without them the
    // chapter page follows the options page when the player lists chapters.
    AnnotationsEnabled(settings.playerPage) = t.ownPage ? 1 : 0;
    (keptSize ? settings.tailOptions.keptTemplateId : settings.general.layoutTemplateId) = t.id;
}

void ApplyPlayerSize(ProductionSettings& settings, const OutputSizeLayout& row, PlayerFrameFacts facts,
                     bool keptSize)
{
    OutputFormatRecord& format = settings.output.format;
    OutputFormatRecord& companion = settings.companion.output.format;
    format.sizeMode = 2;
    companion.sizeMode = row.isProjectSize ? 0 : 2;
    format.customWidth = row.videoWidth;
    // The row's video height counts the bar; the production adds the bar itself.
    const int barShare = facts.barHeight + facts.frameHeight > 0
                             ? int(int64_t{facts.barHeight} * row.videoHeight / (facts.barHeight + facts.frameHeight))
                             : 0;
    // The bar's share is scaled with the row: a bar of 40 on a frame of 480 and a row video height
    // of 260 gives 40 x 260 / 520 = 20, leaving 240. The product is taken in 64 bits so it cannot
    // overflow int.
    format.customHeight = row.videoHeight - barShare;
    companion.customWidth = row.secondWidth;
    companion.customHeight = row.secondHeight;
    PlayerPageSettings& page = settings.playerPage;
    // std::clamp needs its low bound not above its high one, so the high bound is raised to the
    // minimum when the area is smaller than that.
    page.boxHeight = std::clamp(page.boxHeight, MinVideoHeight, std::max(MinVideoHeight, format.customHeight));
    page.boxWidth = std::clamp(page.boxWidth, MinVideoWidth,
                               std::max(MinVideoWidth, companion.customWidth + format.customWidth));
    settings.general.customSizeChosen = row.isCustomSize ? 1 : 0;

    int& totalWidth = keptSize ? settings.tailOptions.keptTotalWidth : settings.general.playerTotalWidth;
    int& totalHeight = keptSize ? settings.tailOptions.keptTotalHeight : settings.general.playerTotalHeight;
    if (row.isProjectSize) {
        // The -1 pair sends SelectPlayerSizeRow past its search by total, on to the custom or
        // project row.
        SetTotals(totalWidth, totalHeight, {-1, -1});
    } else if (row.isCustomSize) {
        // The custom total has one place whatever keptSize says; BuildPlayerSizeList makes the
        // custom row from it.
        SetTotals(settings.general.customTotalWidth, settings.general.customTotalHeight, row.Total());
        SetTotals(totalWidth, totalHeight, {-1, -1});
    } else {
        SetTotals(totalWidth, totalHeight, row.Total());
    }
}

int SelectPlayerSizeRow(const OutputSizeLayoutList& rows, const ProductionSettings& settings, bool keptSize)
{
    const FrameSize remembered =
        keptSize ? FrameSize{settings.tailOptions.keptTotalWidth, settings.tailOptions.keptTotalHeight}
                 : FrameSize{settings.general.playerTotalWidth, settings.general.playerTotalHeight};
    const auto find = [&rows](auto test) {
        const auto at = std::find_if(rows.begin(), rows.end(), [&test](const auto& row) { return test(*row); });
        return at == rows.end() ? -1 : int(at - rows.begin());
    };
    // A remembered total that no row has any more falls through to the choices below. If several
    // rows share the total, the first one wins.
    if (remembered.width != -1 && remembered.height != -1) {
        const int row = find([remembered](const OutputSizeLayout& r) { return r.Total() == remembered; });
        if (row >= 0)
            return row;
    }
    // Looks only at the last row, so the list must keep the custom row at its end.
    if (settings.general.customSizeChosen && !rows.empty() && rows.back()->isCustomSize)
        return int(rows.size()) - 1;
    const int project = find([](const OutputSizeLayout& r) { return r.isProjectSize != 0; });
    // An empty list gives -1; a filled list without a project row gives its first row.
    return project >= 0 || rows.empty() ? project : 0;
}

void CommitPlayerChoice(ProductionSettings& settings, const OutputSizeLayout& row,
                        const PlayerLayoutTemplate& layoutTemplate)
{
    const FrameSize preview = row.PreviewSize();
    settings.tailOptions.playerPreviewWidth = preview.width;
    settings.tailOptions.playerPreviewHeight = preview.height;
    settings.general.layoutTemplateId = layoutTemplate.id;
    // Repeats the step-down of ApplyPlayerTemplate, so the mode also holds if the controls were
    // changed in between.
    if (layoutTemplate.noControlBar && PlayerControlsMode(settings.playerPage) == kShownControls)
        PlayerControlsMode(settings.playerPage) = kControlsOnly;
    // A video per chapter: a template with a companion page and its control bar plays
    // the project as one video; a player without a control bar gets no list of outputs.
    OutputListSettings& list = settings.outputList;
    if (!list.companionConfirmed)
        return;
    // With companionConfirmed already set, at most one of the two switches is cleared; a template
    // with a second area and a control bar changes neither.
    if (!layoutTemplate.secondArea && layoutTemplate.companionPage && !layoutTemplate.noControlBar)
        list.companionConfirmed = 0;
    else if (layoutTemplate.noControlBar)
        list.outputListOption1487 = 0;
}
