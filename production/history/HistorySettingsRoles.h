#pragma once
// The fields of a production record that the production history reads and writes,
// named by their role (the groups number their fields by position).
#include <array>
#include <cstdint>
#include <vector>

#include "document/settings/ProductionSettings.h"

// How long a recorded production may be, in milliseconds; 0 or less: no limit.
inline int ProductionLengthLimitMs(const ProductionSettings& s) { return s.general.duration1248; }
// Types 8 and 9 present their player page rather than the video.
inline bool CompanionFileOn(const ProductionSettings& s) { return s.playerPage.option2470 != 0; }
inline void SetCompanionFile(ProductionSettings& s, bool on) { s.playerPage.option2470 = on ? 1 : 0; }
// The companion video is measured apart from the main video.
inline bool CompanionOutputOn(const ProductionSettings& s) { return s.general.layoutFlagA != 0; }
// The extension of the shown file when the companion file is on.
inline constexpr const char* kCompanionFileExtension = "html";

// The layout of the history dialog.
inline std::vector<uint8_t>& HistoryColumnIds(ProductionSettings& s) { return s.general.blockA; }
inline std::vector<uint8_t>& HistoryColumnOrder(ProductionSettings& s) { return s.general.blockB; }
inline int& HistorySortColumn(ProductionSettings& s) { return s.general.option56; }
inline int& HistorySortDescending(ProductionSettings& s) { return s.general.option57; }
// Left, top, width, height; -1 when unset.
inline std::array<int32_t*, 4> HistoryWindowRect(ProductionSettings& s)
{
    return {&s.general.signed58, &s.general.signed59, &s.general.signed60, &s.general.signed61};
}
