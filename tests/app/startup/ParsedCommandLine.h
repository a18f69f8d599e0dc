#pragma once
// The program's command line as the start-up code reads it from the arguments given.
#include <vector>

#include "app/startup/StartupCommandLine.h"

inline StartupCommandLine ParsedCommandLine(const std::vector<wxString>& arguments)
{
    StartupCommandLine commandLine;
    ParseCommandLine(arguments, commandLine);
    return commandLine;
}
