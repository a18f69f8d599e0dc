/*
 * Collects switches and their values in a map while the base class reads the same parameters.
 */
#include "ui/toolkit/core/SplashCommandLine.h"

const wxString& SplashCommandLine::SwitchWithoutValue()
{
    static const wxString marker("(no value)");
    return marker;
}

void SplashCommandLine::ParseParam(const wxString& text, bool isSwitch, bool isLast)
{
    if (isSwitch) {
        // A repeated switch loses its earlier value here.
        m_switches[text] = SwitchWithoutValue();
        m_pendingSwitch = text;
    } else if (!m_pendingSwitch.empty()) {
        m_switches[m_pendingSwitch] = text;
        // Cleared so that only the first plain parameter after a switch becomes its value.
        m_pendingSwitch.clear();
    }
    // The shared reading applies to every parameter, a switch's value included.
    CommandLineInfo::ParseParam(text, isSwitch, isLast);
}

bool SplashCommandLine::LookupMappedString(const wxString& name) const
{
    return m_switches.count(name) != 0;
}
