#pragma once
// The chapter page's window-free rules: which chapter markers become lines of the
// table of contents and at which depth, which of the page's controls a production
// shows, enables and checks, and whether a player output is the one chosen.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class ProductionSettings;

// A chapter marker as the page reads it.
struct ChapterMarkerFacts {
    wxString name;
    int64_t time = 0;
    bool listed = true;
    int level = 0;
};

// A line of the chapter list: the marker it shows and how.
struct ChapterLine {
    int marker = 0; // index into the fetched markers
    wxString text;
    int level = 0;
    bool checked = false;
    bool hasChildren = false;
};

namespace ChapterTreeRules {

// A chapter counts for the production when no range is set, when it is the first
// line, or when it lies strictly inside the range.
bool CountsInRange(int index, int64_t time, int64_t rangeStart, int64_t rangeEnd);
// The list's lines: chapters outside the range are left out (the first never is);
// the first line is level 0 and checked; a later line is never more than one level
// below the line above it, nor below it at all when that line is unchecked.
std::vector<ChapterLine> BuildLines(const std::vector<ChapterMarkerFacts>& markers, int64_t rangeStart,
                                    int64_t rangeEnd, const wxString& untitled);
// How many of the markers count for the production.
int CountingChapters(const std::vector<ChapterMarkerFacts>& markers, int64_t rangeStart, int64_t rangeEnd);

// The packaged player is the output chosen: by the goal's output type on the goal
// road, by the output type on the output type road.
bool IsPlayerOutputChosen(const ProductionSettings& settings);
// The player's chapters come from the project's annotations: a packaged player is the
// output type, the project has annotations, and the player shows them or has the full
// control bar.
bool HasChapterSource(const ProductionSettings& settings, bool projectHasAnnotations);
// ... and the outputs go into a folder of their own: the table of contents opens with
// the start marker.
bool UsesChapters(const ProductionSettings& settings, bool projectHasAnnotations);
// The control variant of the production wizard's chapter page; -1 changes nothing.
int ControlsVariant(const ProductionSettings& settings);
// The control variant of the goal road's feature page.
int FeatureControlsVariant(const ProductionSettings& settings);

struct ControlState {
    bool shown = true;
    bool enabled = true;
    bool checked = false;
    bool operator==(const ControlState&) const = default;
};

// The page's controls for a variant.
struct ChapterControls {
    ControlState companionConfirmed; // a video per chapter instead of one video
    ControlState companionRequested; // the table of contents
    ControlState option1521;         // chapters from the markers
    ControlState option1522;         // segment chapters
    bool indentShown = true;
    bool styleShown = false; // the placement radios, the picture row and the heading
    bool styleEnabled = false;
};

// What the variant reads beside the settings: the fetched chapters that count.
ChapterControls ControlsFor(int variant, const ProductionSettings& settings, int countingChapters);

} // namespace ChapterTreeRules
