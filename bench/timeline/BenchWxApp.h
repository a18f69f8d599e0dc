#pragma once
// Starts wx once for a benchmark that paints or makes windows (a display is needed:
// run under xvfb-run); false when there is no display.
#include <wx/app.h>
#include <wx/init.h>

inline bool StartWx()
{
    static const bool started = [] {
        wxApp::SetInstance(new wxApp);
        int argc = 1;
        char name[] = "fw_timeline_bench";
        char* argv[] = {name, nullptr};
        return wxEntryStart(argc, argv);
    }();
    return started;
}
