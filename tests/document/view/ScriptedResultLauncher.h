#pragma once
// The desktop result launcher with its popup, but files, pages and programs recorded
// instead of opened, so that no test starts a desktop program.
#include <vector>

#include "document/view/DesktopResultLauncher.h"

class ScriptedResultLauncher : public DesktopResultLauncher {
public:
    bool OpenFile(const wxString& path) override
    {
        opened.push_back(path);
        return openSucceeds;
    }
    bool OpenAddress(const wxString& address) override
    {
        opened.push_back(address);
        return openSucceeds;
    }
    bool StartProgram(const wxString& program, const std::vector<wxString>& arguments) override
    {
        opened.push_back(program);
        startedArguments.push_back(arguments);
        return openSucceeds;
    }

    std::vector<wxString> opened;
    std::vector<std::vector<wxString>> startedArguments; // of every StartProgram
    bool openSucceeds = true;
};
