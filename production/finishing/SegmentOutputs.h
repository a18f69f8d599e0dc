#pragma once
// The output files of a production split at its chapters: one per chapter that the
// production range keeps, numbered 0, 1, 2 … without gaps.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class ProductionSession;

struct SegmentOutput {
    int chapter = 0;    // index in the renderer copy's chapter list
    wxString path;      // MakeNumberedName(effectiveOutputPath, n, 1)
    wxString name;      // its file name
    wxString title;     // the chapter's name as stored
    int64_t start = 0;  // 100 ns
    int64_t end = 0;    // the next chapter's time, or the renderer copy's duration
};

// True when the session writes one file per segment and its renderer copy has chapters.
bool IsPerSegmentProduction(const ProductionSession& session);
// The kept segments in order; empty when the production is not per segment.
std::vector<SegmentOutput> CollectSegmentOutputs(const ProductionSession& session);
