/*
 * Sorts the arguments into switches and plain texts and hands them in order to the virtual
 * ParseParam, where a derived reader can act on them.
 */
#include "ui/toolkit/core/CommandLineInfo.h"

#include "platform/files/PathHelpers.h"
namespace {

bool IsSwitch(const wxString& argument)
{
    // A lone "-" is plain, while a bare "--" is a switch with an empty name.
    return argument.length() > 1 && argument[0] == '-';
}

wxString SwitchName(const wxString& argument)
{
    return argument.Mid(argument.StartsWith("--") ? 2 : 1);
}

} // namespace

void CommandLineInfo::ParseParam(const wxString& text, bool isSwitch, bool /*isLast*/)
{
    // An empty plain argument leaves the name empty, so the next plain one can still fill it.
    if (!isSwitch && m_fileName.empty())
        m_fileName = text;
}

void ParseCommandLine(const std::vector<wxString>& arguments, CommandLineInfo& info)
{
    for (size_t index = 0; index < arguments.size(); ++index) {
        const wxString& argument = arguments[index];
        const bool isSwitch = IsSwitch(argument);
        info.ParseParam(isSwitch ? SwitchName(argument) : argument, isSwitch, index + 1 == arguments.size());
    }
}

void ParseCommandLine(int argc, const char* const* argv, CommandLineInfo& info)
{
    std::vector<wxString> arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(PathFromBytes(argv[index]));
    ParseCommandLine(arguments, info);
}
