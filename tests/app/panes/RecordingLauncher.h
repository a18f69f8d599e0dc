#pragma once
// A program launcher that starts nothing and keeps every run asked for: the program
// followed by its arguments.
#include <vector>

#include <wx/string.h>

#include "app/companions/ProgramLauncher.h"

class RecordingLauncher : public ProgramLauncher {
public:
    explicit RecordingLauncher(std::vector<std::vector<wxString>>& runs) : m_runs(runs) {}
    int Start(const wxString& program, const std::vector<wxString>& arguments) override
    {
        std::vector<wxString> run{program};
        run.insert(run.end(), arguments.begin(), arguments.end());
        m_runs.push_back(run);
        return 0;
    }

private:
    std::vector<std::vector<wxString>>& m_runs;
};
