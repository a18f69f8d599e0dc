#pragma once
// The start-up splash's reading of the command line: every switch is remembered by
// name, with the plain parameter that follows it as its value, so that the splash can
// ask whether a switch was given. Names are compared exactly (letter case matters).
#include <map>

#include "ui/toolkit/core/CommandLineInfo.h"

class SplashCommandLine : public CommandLineInfo {
public:
    // The value of a switch that no plain parameter followed.
    static const wxString& SwitchWithoutValue();

    void ParseParam(const wxString& text, bool isSwitch, bool isLast) override;

    // Whether the switch name was on the command line.
    bool LookupMappedString(const wxString& name) const;

    const std::map<wxString, wxString>& GetSwitches() const { return m_switches; }
    // The most recent switch still waiting for its value; empty when none is.
    const wxString& GetPendingSwitch() const { return m_pendingSwitch; }

private:
    std::map<wxString, wxString> m_switches;
    wxString m_pendingSwitch;
};
