#pragma once
// The annotations of a player page: each annotation shows over the video, at its
// place and with the player's opacity, while the video plays inside its time range,
// with its questions as the question markup writes them; a chosen or typed answer is
// checked in the page against the right answers the markup carries.
//
// The annotations travel in a script file beside the page (data and a small script of
// its own, loading nothing); the page holds a layer for them and names the file.
// Project texts reach the page only as script strings put in with textContent, and
// questions only as their escaped markup.
#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "production/player/DescriptionSpans.h"

class AnnotationElement;

struct PlayerAnnotation {
    struct Question {
        wxString markup;
        bool feedback = true; // the page shows whether the answer was right
    };
    int64_t start = 0, end = 0; // 100 ns units of the video
    int x = -1, y = -1;         // output pixels; -1 centres on that axis
    wxString title, text;
    std::vector<Question> questions;
};

namespace playerannotations {

// How long an annotation shows at most; the next one's start ends it sooner.
inline constexpr int64_t kShownFor = 10 * 10'000'000LL;

// The annotations of elements inside span, in time order, their times counted from
// span's start.
std::vector<PlayerAnnotation> Collect(const std::vector<std::unique_ptr<AnnotationElement>>& elements,
                                      DescriptionSpan span);
// The script file's text for a video of width x height output pixels; opacity 0..100.
wxString Script(const std::vector<PlayerAnnotation>& annotations, int width, int height, int opacity);
// The script file beside videoPath.
wxString ScriptPath(const wxString& videoPath);
// Writes the script file beside videoPath, or removes an earlier one when there are no
// annotations; false with error when it cannot be done.
bool Write(const wxString& videoPath, const std::vector<PlayerAnnotation>& annotations, int width, int height,
           int opacity, wxString* error);

} // namespace playerannotations

// The page's block for videoPath: the annotations' layer and the script that fills it,
// placed beside the video inside the video's container; empty when the video has no
// annotations script beside it. The page names the script by its full path when
// fullAddress is set.
wxString PlayerAnnotationBlock(const wxString& videoPath, bool fullAddress = false);
