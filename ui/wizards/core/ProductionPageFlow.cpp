/*
 * Answers which wizard page comes next or before, from the output type, a few switches and the
 * pages the sheet has. NextOf and BackOf pick the rule for a page, and the public functions hold
 * the rules themselves. WalkForward and WalkBack repeat one of the two from a fixed end of the
 * road and collect the pages. Everything is computed from the arguments, with no stored state, so
 * a Next rule and its Back rule agree only if they are changed together.
 */
#include "ui/wizards/core/ProductionPageFlow.h"

#include <algorithm>

#include "document/output/OutputType.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace ProductionPageFlow {

namespace {

bool IsPlayerType(uint32_t type)
{
    // These three types share the player page and the chapter rule, so a new player type has to be
    // added here.
    return type == OutputType::Player || type == OutputType::PlayerStream || type == OutputType::PlayerMpeg4;
}

// The player page's place in the road when the sheet has none.
int PlayerPageOr(const WizardPagesPresent& pages, int insteadOfIt)
{
    // The fallback differs between callers, because it depends on the page they are asking from.
    return pages.player ? WizardPage::Player : insteadOfIt;
}

// Which page follows a page of the road going forward.
int NextOf(int page, const WizardFlowState& state, const WizardPagesPresent& pages)
{
    switch (page) {
    case WizardPage::OutputType: return FormatPageOf(state.outputType, pages);
    case WizardPage::OutputSize: return WizardPage::Options;
    case WizardPage::Options: return OptionsPageNext(state, pages);
    // The player page leads straight to the options, past the output size page.
    case WizardPage::Player: return WizardPage::Options;
    case WizardPage::Chapters: return WizardPage::OutputFile;
    case WizardPage::OutputFile: return WizardPage::Stay;
    // Pages not listed above are taken for per-format pages, so a new page of another kind needs
    // its own case.
    default: return FormatPageNext(page);
    }
}

int BackOf(int page, const WizardFlowState& state, const WizardPagesPresent& pages)
{
    switch (page) {
    case WizardPage::OutputType: return OutputTypePageBack(pages);
    case WizardPage::OutputSize: return SizePageBack(state.outputType, pages);
    case WizardPage::Options: return OptionsPageBack(state, pages);
    case WizardPage::Player: return WizardPage::OutputType;
    case WizardPage::Chapters: return WizardPage::Options;
    case WizardPage::OutputFile: return OutputFilePageBack(state, pages);
    // The start page and the preset wizard's first page also end up here, which matters to the
    // walk back.
    default: return FormatPageBack(state);
    }
}

// Follows step from page until it stays or repeats itself.
template <typename Step>
std::vector<int> Walk(int page, Step step)
{
    std::vector<int> road{page};
    for (;;) {
        page = step(page);
        // The repeat test ends walks that have no Stay. Back from the start page falls to the
        // default rule and answers the output type page, which is already on the road; the preset
        // wizard's first page answers itself.
        if (page == WizardPage::Stay || page == WizardPage::NextInOrder ||
            std::find(road.begin(), road.end(), page) != road.end())
            return road;
        road.push_back(page);
    }
}

} // namespace

int FormatPageOf(uint32_t type, const WizardPagesPresent& pages)
{
    switch (type) {
    case OutputType::Encoder: return WizardPage::EncoderRates;
    case OutputType::TimelineEncoder: return WizardPage::EncoderProfile;
    case OutputType::FrameExport: return WizardPage::FrameExport;
    case OutputType::ScreenCodec: return WizardPage::ScreenCodec;
    case OutputType::Movie: return WizardPage::Movie;
    case OutputType::Mpeg4: return WizardPage::Mpeg4;
    case OutputType::AudioOnly: return WizardPage::AudioOnly;
    // A type without a case of its own gets the AVI options page.
    default: return IsPlayerType(type) ? PlayerPageOr(pages, WizardPage::OutputSize) : WizardPage::AviOptions;
    }
}

int FormatPageNext(int formatPage)
{
    // Sound-only and MPEG-4 roads skip both the size and the options page, so OutputFilePageBack
    // must lead back to the same two pages.
    return formatPage == WizardPage::AudioOnly || formatPage == WizardPage::Mpeg4 ? WizardPage::OutputFile
                                                                                  : WizardPage::OutputSize;
}

int FormatPageBack(const WizardFlowState& state)
{
    return state.hasExportJob ? WizardPage::OutputType : WizardPage::PresetStart;
}

int SizePageBack(uint32_t type, const WizardPagesPresent& pages)
{
    // FormatPageOf would name the output size page itself here when there is no player page, and
    // Back would go nowhere.
    if (IsPlayerType(type))
        return PlayerPageOr(pages, WizardPage::OutputType);
    return FormatPageOf(type, pages);
}

int OptionsPageNext(const WizardFlowState& state, const WizardPagesPresent& pages)
{
    const int chaptersOrFile = pages.chapters ? WizardPage::Chapters : WizardPage::OutputFile;
    if (!IsPlayerType(state.outputType))
        return chaptersOrFile;
    // Among player outputs, only one with a companion requested and annotations off passes the
    // chapter page.
    return state.companionRequested && !state.annotationsEnabled ? chaptersOrFile : WizardPage::OutputFile;
}

int OptionsPageBack(const WizardFlowState& state, const WizardPagesPresent& pages)
{
    if (IsPlayerType(state.outputType))
        return PlayerPageOr(pages, WizardPage::OutputSize);
    // Preset edit mode is looked at for MPEG-4 only; the player types were answered above.
    if (state.outputType == OutputType::Mpeg4)
        return state.presetEditMode ? WizardPage::PresetStart : PlayerPageOr(pages, WizardPage::Mpeg4);
    return WizardPage::OutputSize;
}

int OutputFilePageBack(const WizardFlowState& state, const WizardPagesPresent& pages)
{
    // A preset in use comes before the type rules, so Back skips the pages of options in one step.
    if (state.presetInUse)
        return WizardPage::OutputType;
    const int chaptersOrOptions = pages.chapters ? WizardPage::Chapters : WizardPage::Options;
    // This is the condition of OptionsPageNext turned round. If one changes without the other,
    // Next and Back take different roads.
    if (IsPlayerType(state.outputType))
        return !state.companionRequested || state.annotationsEnabled ? WizardPage::Options : chaptersOrOptions;
    if (state.outputType == OutputType::Mpeg4)
        return WizardPage::Mpeg4;
    if (state.outputType == OutputType::AudioOnly)
        return WizardPage::AudioOnly;
    return chaptersOrOptions;
}

// Unlike FormatPageOf this knows nothing of the sheet's pages, so the player types have no
// fallback. MPEG-4 opens at the movie page here, and the MPEG-4 player has a page of its own.
int FormatOptionsStartPage(uint32_t type)
{
    switch (type) {
    case OutputType::Encoder: return WizardPage::EncoderRates;
    case OutputType::TimelineEncoder: return WizardPage::EncoderProfile;
    case OutputType::FrameExport: return WizardPage::FrameExport;
    case OutputType::ScreenCodec: return WizardPage::ScreenCodec;
    case OutputType::Movie: case OutputType::Mpeg4: return WizardPage::Movie;
    case OutputType::Player: case OutputType::PlayerStream: return WizardPage::Player;
    case OutputType::AudioOnly: return WizardPage::AudioOnly;
    case OutputType::PlayerMpeg4: return WizardPage::PlayerMpeg4Companion;
    default: return WizardPage::AviOptions;
    }
}

int OutputTypePageBack(const WizardPagesPresent& pages)
{
    return pages.start ? WizardPage::Start : WizardPage::Stay;
}

std::vector<int> WalkForward(const WizardFlowState& state, const WizardPagesPresent& pages)
{
    // The walk finishes before this returns, so the lambda may hold its arguments by reference.
    return Walk(WizardPage::OutputType, [&](int page) { return NextOf(page, state, pages); });
}

std::vector<int> WalkBack(const WizardFlowState& state, const WizardPagesPresent& pages)
{
    // With a start page and no preset in use, an AVI road reads file, options, size, AVI options,
    // output type, start, with the chapter page after the file if present.
    return Walk(WizardPage::OutputFile, [&](int page) { return BackOf(page, state, pages); });
}

} // namespace ProductionPageFlow
