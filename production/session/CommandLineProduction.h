#pragma once
// Producing a project from the command line, without a window:
//   framewright --produce PROJECT --output FILE [--preset NAME]
// The output type follows the output's extension (.mp4: MP4 with H.264 and AAC,
// .mov: QuickTime movie, .avi: AVI with the codec the settings name, .wmv and .asf:
// encoded video, .gif: animated GIF, .swf: player movie, .flv: player stream, .mp3:
// sound alone). A progress line
// (percent, frames per second, time left) is written to the terminal; Ctrl+C stops
// the production and removes only the files this run made.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <wx/string.h>

struct ProduceRequest {
    wxString project;
    wxString output;
    wxString preset; // empty: the project's own settings
    std::optional<uint32_t> outputType; // set by callers that choose the type themselves
};

class CommandLineProduction {
public:
    // Exit codes.
    static constexpr int kExitSuccess = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitUsage = 2;
    static constexpr int kExitCancelled = 130;

    // The request when argv asks for a production (--produce); nothing otherwise.
    // A request missing its output comes back with an empty output.
    static std::optional<ProduceRequest> Parse(int argc, char** argv);
    // The lines --help shows for these options.
    static const char* UsageText();

    CommandLineProduction(ProduceRequest request, std::FILE* terminal);
    // Runs the production to its end; the exit code. Installs a Ctrl+C handler while
    // it runs.
    int Run();
    // Asks the running production to stop (any thread, or a signal handler).
    void Cancel() { m_cancel = true; }

private:
    int Produce();
    // Drives the run and shows its progress line until it has ended.
    void ShowOnTerminal(class ProgressTaskList& tasks, class ProductionExportJob& job);
    void Say(int stringId, const wxString& argument = wxString()) const;

    const ProduceRequest m_request;
    std::FILE* const m_terminal;
    std::atomic<bool> m_cancel{false};
};

// main's entry for --produce: parses, runs and returns the exit code; nothing when
// argv does not ask for a production.
std::optional<int> RunProduceCommand(int argc, char** argv);
