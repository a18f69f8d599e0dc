#pragma once
// What the player options sheet shows and keeps consistent: which pages a player
// template and a project call for, the appearance page a player style asks for, and
// the companion video's type that goes with the main output's.
#include <cstdint>
#include <vector>

class ProductionSettings;
struct PlayerLayoutTemplate;

enum class PlayerOptionsPageKind {
    MainVideo,
    CompanionVideo,
    Audio,
    AnnotationPlacement,
    Contents,
    AppearanceBare,     // a player without a control bar
    AppearanceStandard, // a player with its control bar
    AppearanceOwnPage,  // a template with its own annotation page
};

// What the page choice needs to know of the project.
struct PlayerOptionsProject {
    bool present = false;
    bool hasAudio = false;
    std::vector<int64_t> annotationTimes; // timeline times, in list order
};

// Whether an annotation at time takes part in a production of rangeStart..rangeEnd
// (both ends included; both negative: the whole project).
bool AnnotationTimeInRange(int64_t time, int64_t rangeStart, int64_t rangeEnd);

// The pages of the sheet, in order, for a template and a project; rangeStart and
// rangeEnd are the production range (both negative: the whole project).
std::vector<PlayerOptionsPageKind> ChoosePlayerOptionsPages(const PlayerLayoutTemplate& layout,
                                                            const PlayerOptionsProject& project, int64_t rangeStart,
                                                            int64_t rangeEnd);

// The appearance page that fits a player style, if the pages must change: style 6
// (no control bar) takes the bare page; otherwise a template with a companion page
// takes the own-page or the standard page. Only an appearance page is ever replaced;
// without one the chosen page is added at the end. True when pages changed.
bool ApplyPlayerStyleToPages(std::vector<PlayerOptionsPageKind>& pages, int playerStyle,
                             const PlayerLayoutTemplate& layout, bool annotationsEnabled);

// Whether a template's sheet has a contents page, given a project.
bool OffersContentsPage(const PlayerLayoutTemplate& layout);

// The index of the contents page, or -1.
int ContentsPageIndex(const std::vector<PlayerOptionsPageKind>& pages);

// Keeps the companion video's type one that goes with the main output's: 9 for a
// streamed main output, 9 or 14 (14 unless it is 9) beside a packaged one, else 14.
void NormalizeCompanionType(ProductionSettings& settings);

// The player style without a control bar.
inline constexpr int kBarePlayerStyle = 6;
