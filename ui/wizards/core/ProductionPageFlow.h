#pragma once
// Which page of the production wizard follows which: the Next and Back rules of the
// output type road's pages as pure functions of the settings the pages have written,
// and a walk that strings them together for a table of roads.
//
// The sheet holds the pages built so far; a rule that names a page the sheet lacks
// goes on to where that page itself would lead: without the player page the player
// outputs choose their size on the output size page, and without the chapter page
// the options page leads to the output file page.
#include <cstdint>
#include <vector>

// The pages a sheet may lack, by what they stand for.
struct WizardPagesPresent {
    bool start = false;     // the start page (34014)
    bool player = false;    // the player page (1940)
    bool chapters = false;  // the chapter page (1514)
};

// What the rules read: the settings the pages wrote and the sheet's own state.
struct WizardFlowState {
    uint32_t outputType = 0;
    bool hasExportJob = true;   // false in the preset wizard
    bool presetEditMode = false;
    bool presetInUse = false;
    bool companionRequested = false;
    bool annotationsEnabled = false;
};

namespace ProductionPageFlow {

// The page of an output type's own options (Next of the output type page, Back of
// the output size page); the player page, or without it the output size page, for
// the player outputs.
int FormatPageOf(uint32_t type, const WizardPagesPresent& pages);
// Next of a per-format page: the output size page, or the output file page for the
// MPEG-4 and sound-only pages.
int FormatPageNext(int formatPage);
// Back of a per-format page: the output type page, or the preset wizard's first page.
int FormatPageBack(const WizardFlowState& state);
// Back of the output size page: the page of the output type (the output type page
// itself for the player outputs while the sheet has no player page).
int SizePageBack(uint32_t type, const WizardPagesPresent& pages);
// Next and Back of the production options page.
int OptionsPageNext(const WizardFlowState& state, const WizardPagesPresent& pages);
int OptionsPageBack(const WizardFlowState& state, const WizardPagesPresent& pages);
// Back of the output file page.
int OutputFilePageBack(const WizardFlowState& state, const WizardPagesPresent& pages);
// Back of the output type page: the start page, or Stay without one.
int OutputTypePageBack(const WizardPagesPresent& pages);
// The page a wizard over the format pages alone opens at for an output type (the
// finish page's change of options).
int FormatOptionsStartPage(uint32_t type);

// The pages the output type road shows for state, from the output type page to the
// output file page, walking Next; and the same walked back with Back from the last.
std::vector<int> WalkForward(const WizardFlowState& state, const WizardPagesPresent& pages);
std::vector<int> WalkBack(const WizardFlowState& state, const WizardPagesPresent& pages);

} // namespace ProductionPageFlow
