#pragma once
// The text that tells the user what a production made: its outputs with durations and
// sizes, the size breakdown of packaged outputs, the codec statistics of re-compressed
// outputs, the settings summary, the flags that placed the files and, when asked for,
// the preset in use. Three builders: plain (most types), compression (type 6) and
// package (types 8, 9 and 14). Built on the batch thread by the finishing stage.
#include <cstdint>
#include <vector>

#include <wx/string.h>

class ProductionSession;
class SummaryWriters;

// The two statistics words the re-compression writes for one output.
struct CompressionStatistics {
    uint32_t first = 0;
    uint32_t second = 0;
};

class ResultReport {
public:
    // Separators of the size breakdowns.
    static constexpr const char* LabelSeparator = " ";
    static constexpr const char* ItemSeparator = ";";
    static constexpr const char* ValuePrefix = " ";
    static constexpr const char* ClosingText = ".\n";

    // writers: null leaves the settings summary out.
    ResultReport(const ProductionSession& session, SummaryWriters* writers) : m_session(session), m_writers(writers) {}

    wxString WritePlainReport();
    // Empty without items. separateAudio: each output has an audio file of its own.
    wxString WriteCompressionReport(const std::vector<CompressionStatistics>* items, bool separateAudio,
                                    int64_t durationMs);
    wxString WritePackageReport();

    // The output and its audio file of a re-compressed output.
    static wxString CompressedVideoPath(const wxString& path);
    static wxString CompressedAudioPath(const wxString& path);

private:
    struct Output {
        wxString path, name;
        int64_t start = 0, end = 0; // the segment's span; 0 for one file
    };
    // The beginning all builders share: the file set's text and the outputs, one per
    // kept segment in per-segment mode, else the one file (empty list).
    wxString Beginning(std::vector<Output>* perSegment);
    void ExtraLines(const wxString& path, const wxString& name, bool breaks, int audioLabel);
    void CommonEnd(bool subFolderLine);
    void AppendDuration(int stringId, const wxString* name, int64_t durationMs);
    void AppendBreakdown(int64_t total, int64_t movie, const int64_t* companion, int64_t firstPage,
                         int64_t secondPage);
    void AppendPlayerSizes();

    const ProductionSession& m_session;
    SummaryWriters* m_writers;
    wxString m_text;
};
