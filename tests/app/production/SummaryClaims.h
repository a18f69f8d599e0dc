#pragma once
// What a production's settings summary says of the file it makes, read back from the
// summary's text: the codecs, frame size, frame rate and sound it names for the main
// output (the lines before the listing switches; a companion video's block is left
// out). Each claim is empty when the summary does not make it.
#include <optional>
#include <string>

#include <wx/string.h>

struct ProducedFileFacts;

struct SummaryClaims {
    std::optional<int> width, height;
    std::optional<double> frameRate;
    bool rateOfProject = false; // "as the project"
    std::optional<wxString> videoCodec, soundCodec;
    std::optional<int> sampleRate, channels, soundKilobits;
    bool noSound = false;
    bool projectSound = false; // the project's own sound, unchanged
};

SummaryClaims ReadSummaryClaims(const wxString& summary);

// The project's facts that claims such as "as the project" stand for.
struct ProjectFacts {
    double frameRate = 0;
    int sampleRate = 0, channels = 0;
};

// Every claim the summary makes checked against the file; the differences, one a
// line (empty when the file is what the summary says, and the summary says anything
// of the picture or the sound).
std::string CompareClaims(const SummaryClaims& claims, const ProducedFileFacts& facts, const ProjectFacts& project);
