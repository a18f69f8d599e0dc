#pragma once
// What the analysis reads of the production settings; the main window fills it from
// its settings before each analysis.
#include <cstdint>

struct AnalysisSettings {
    int outputWidth = 0;
    int outputHeight = 0;
    int64_t minimumKeyframeDuration = 0; // 100-ns units
    bool keepOutputSize = false;
};
