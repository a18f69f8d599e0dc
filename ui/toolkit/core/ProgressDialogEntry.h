#pragma once
// One task of a progress run: what it does, how much of the whole it is, and what
// becomes of the files it writes.
#include <cstdint>
#include <functional>
#include <vector>

#include <wx/string.h>

// Progress is measured on this scale: bars run 0 to 100.0, shares are percentages.
inline constexpr double ProgressFullScale = 100.0;

struct ProgressDialogEntry {
    // The entry's own range in the units its work reports (100 ns for a render). An
    // entry with a total above 0 is a counted step: numbered in the step text, and
    // its step text shown when it starts.
    int64_t total = 0;
    wxString stepText;
    wxString title;                    // name of the entry's output, for the batch routine
    double share = ProgressFullScale;  // its part of the overall bar, in percent
    // The entry's work; empty when it runs nothing of its own (a render driven by the
    // owner). Its result is not read.
    std::function<unsigned()> routine;
    bool ownThread = false;    // run routine on a thread of its own, else on the caller's
    bool pollProgress = true;  // poll the owner's progress while the entry runs
    bool restoreAfter = false; // the batch routine restores its settings after the entry
    // Intermediate files the entry writes, and their final paths index for index.
    std::vector<wxString> sources;
    std::vector<wxString> targets;
    bool moveOutputs = false;  // MoveCurrentOutputs moves sources to targets
    bool patchAvi = false;     // PatchCurrentAviFiles patches the sources
    bool recordsStart = false;
    bool recordsOutput = false;
    int runMark = 0;
    bool appliesTypeDefaults = false;
    int typeCode = 0;          // output type whose defaults apply before the entry
};
