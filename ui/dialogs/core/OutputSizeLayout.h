#pragma once
// One candidate size of a packaged player output: the total frame, the video area,
// the second area and the preview that shows it; and the pure functions that fill it
// from a template, the aspects and the production settings.
#include <memory>
#include <vector>

#include <wx/string.h>

#include "platform/base/FrameSize.h"
#include "production/player/PlayerArea.h"
#include "ui/dialogs/core/PlayerLayoutTemplate.h"
#include "ui/toolkit/core/TrackerGeometry.h"

class ProductionSettings;

class OutputSizeLayout : public LayoutCalculatorBase {
public:
    explicit OutputSizeLayout(bool labelOnlyText = false) : labelOnly(labelOnlyText) {}

    FrameSize PreviewSize() const { return {m_values[0], m_values[1]}; }
    void SetPreviewSize(FrameSize size)
    {
        m_values[0] = size.width;
        m_values[1] = size.height;
    }
    // The player bar's height counted into the total.
    int ExtraHeight() const { return m_values[10]; }
    void SetExtraHeight(int height) { m_values[10] = height; }

    FrameSize Total() const { return {totalWidth, totalHeight}; }
    FrameSize Video() const { return {videoWidth, videoHeight}; }
    FrameSize Second() const { return {secondWidth, secondHeight}; }

    // The text of the layout's combo entry: its total size, and the label of the
    // project's or the custom size after it (the label alone for a label-only entry).
    wxString FormatDescription() const;

    bool operator==(const OutputSizeLayout& other) const
    {
        return m_values == other.m_values && totalWidth == other.totalWidth && totalHeight == other.totalHeight &&
               videoWidth == other.videoWidth && videoHeight == other.videoHeight &&
               secondWidth == other.secondWidth && secondHeight == other.secondHeight &&
               isProjectSize == other.isProjectSize && labelOnly == other.labelOnly &&
               isCustomSize == other.isCustomSize;
    }

    int totalWidth = 0;
    int totalHeight = 0;
    int videoWidth = 0;
    int videoHeight = 0;
    int secondWidth = 0;
    int secondHeight = 0;
    int isProjectSize = 0;
    int labelOnly = 0;
    int isCustomSize = 0;
};

using OutputSizeLayoutList = std::vector<std::unique_ptr<OutputSizeLayout>>;

namespace OutputSizeMath {

// The minimum width of an area, and the limits of the video area.
inline constexpr double MinimumAreaWidth = 160.0;
inline constexpr int MinVideoWidth = 160;
inline constexpr int MinVideoHeight = 120;
inline constexpr int MaxVideoWidth = 3200;
inline constexpr int MaxVideoHeight = 2400;
inline constexpr int MinPreviewWidth = 320;
inline constexpr int MinSecondWidth = 160;
inline constexpr int MaxSecondWidth = 1600;
inline constexpr int MaxSecondHeight = 1200;

// Adds one half and truncates toward zero; a value that is not finite reads as 0 and
// one beyond the range of sizes is held at its edge.
int Round(double value);
int Trunc(double value);
// Width over height of an integer pair; a height below 1 counts as 1 and a negative
// width as 0 (no aspect).
double Aspect(int numerator, int denominator);
// length / aspect, or 0 for an aspect that is not above 0.
double HeightForAspect(double length, double aspect);

} // namespace OutputSizeMath

// The size of the window that previews the layout; 0 x 0 without settings.
FrameSize ComputePreviewSize(const OutputSizeLayout& layout, bool besideVideo, bool secondArea, bool countBar,
                             const ProductionSettings* settings, double aspect);

struct SecondWidthRange {
    int lowest = 0;
    int highest = 0;
};
// The second-area widths that fit the layout's total size.
SecondWidthRange SplitSecondAreaWidth(const OutputSizeLayout& layout, const PlayerLayoutTemplate& layoutTemplate,
                                      double videoAspect, double secondAspect, const ProductionSettings* settings);

struct AreaSizes {
    FrameSize video;
    FrameSize second;
};
// Splits the layout's total into the video area and the second area. The shares say
// how a beside-video template divides the width; two zero shares give the video all.
AreaSizes ComputeOutputLayout(const OutputSizeLayout& layout, int videoShare, int secondShare,
                              const PlayerLayoutTemplate& layoutTemplate, double videoAspect, double secondAspect,
                              const ProductionSettings* settings);

struct SizeLimits {
    FrameSize largest;
    FrameSize smallest;
};
// The largest and smallest total size the output size dialog accepts.
SizeLimits ComputeSizeLimits(const PlayerLayoutTemplate& layoutTemplate, double videoAspect, double secondAspect,
                             const ProductionSettings* settings);

// The order of the size list: larger previews first, the custom size last; two
// custom sizes are equal, so this is a strict weak order.
bool LayoutSortsBefore(const OutputSizeLayout& a, const OutputSizeLayout& b);
void SortPairsByFirst(OutputSizeLayoutList& list);
