// Opens one project file in a process of its own, as a user's first open after start:
// every page the open writes is fresh from the kernel. Run once per measurement by
// ProjectFileBench. Prints one line, "userMs systemMs wallMs peakBytes items", after an
// open that ran to its end without a question; exits with 1 otherwise. With --pugixml
// the reference is measured instead: pugixml alone parsing the file and visiting every
// node (items: the nodes and attributes visited).
//   fw_open_project_once [--pugixml] <project file>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include <sys/resource.h>

#include "bench/ProcessStatus.h"
#include "bench/document/PugiReference.h"
#include "document/settings/ProductionSettings.h"
#include "document/project/ProjectDocument.h"
#include "model/timeline/TimelineModel.h"
#include "platform/prompt/ScriptedPrompt.h"
#include "playback/renderer/TimelineRendererFactory.h"

namespace {

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

} // namespace

int main(int argc, char** argv)
{
    const bool reference = argc == 3 && std::string(argv[1]) == "--pugixml";
    if (argc != 2 && !reference)
        return 2;
    InstallTimelineRendererFactory();
    ScriptedPrompt prompt;
    SetUserPrompt(&prompt);
    ProductionSettings settings;
    const char* const file = argv[argc - 1];

    const double residentBefore = StatusBytes("VmRSS");
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto started = std::chrono::steady_clock::now();
    std::unique_ptr<ProjectDocument> document; // let go after the measurement
    size_t items = 0;
    if (reference) {
        items = PugiParseAndWalk(file);
    } else {
        document = std::make_unique<ProjectDocument>();
        if (document->OpenFile(wxString::FromUTF8(file), &settings, {.fullLoad = true, .queueReflow = false}) &&
            prompt.Questions().empty())
            items = document->GetModel()->GetItemMap().size();
    }
    const auto finished = std::chrono::steady_clock::now();
    ::getrusage(RUSAGE_SELF, &after);
    if (items == 0)
        return 1;

    std::printf("%.1f %.1f %.1f %.0f %zu\n", Milliseconds(after.ru_utime) - Milliseconds(before.ru_utime),
                Milliseconds(after.ru_stime) - Milliseconds(before.ru_stime),
                std::chrono::duration<double, std::milli>(finished - started).count(),
                StatusBytes("VmHWM") - residentBefore, items);
    return 0;
}
