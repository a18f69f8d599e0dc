#pragma once
// The program's command line as its readers see it: one call of ParseParam for each
// parameter in order, with the first plain parameter taken as the file to open.
// Readers derive from it and add their own switches.
//
// A parameter is a switch when it starts with "-" and has more after it; its name is
// the text after one or two leading dashes ("-p" and "--produce" give "p" and
// "produce"). Everything else, paths starting with "/" included, is plain.
#include <vector>

#include <wx/string.h>

class CommandLineInfo {
public:
    virtual ~CommandLineInfo() = default;

    // text is the switch name for a switch, else the parameter as given; isLast is
    // set for the final parameter.
    virtual void ParseParam(const wxString& text, bool isSwitch, bool isLast);

    // The first plain parameter; empty when there was none.
    const wxString& GetFileName() const { return m_fileName; }

protected:
    wxString m_fileName;
};

// Feeds every argument (without the program's name) to info.
void ParseCommandLine(const std::vector<wxString>& arguments, CommandLineInfo& info);
// The same from main()'s arguments (argv[0] is skipped; texts are UTF-8).
void ParseCommandLine(int argc, const char* const* argv, CommandLineInfo& info);
