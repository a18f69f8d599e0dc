#pragma once
// The size of the companion video of a packaged player output with its second video:
// in automatic mode, a companion as tall as the main video (or taller than the space
// that segment chapters leave) is scaled to fit and its size stored as the companion's
// custom size.
class ProductionExportJob;
class ProductionSettings;

// The narrowest companion the player shows.
inline constexpr int kCompanionMinimumWidth = 160;

void ApplyCompanionSize(ProductionSettings& settings, ProductionExportJob& job);
