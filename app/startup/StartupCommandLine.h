#pragma once
// The editor's command line: switches, up to two files, and the start-up mode.
// Switches are written "-X", "--name" or, for the one-letter switches this program
// knows, "/X" as long as no file or folder of that name exists. A switch after a
// mode switch is that mode's argument. A third file is ignored; a switch the
// program does not know is remembered so that the start can say so.
#include "ui/toolkit/core/CommandLineInfo.h"

class StartupCommandLine : public CommandLineInfo {
public:
    void ParseParam(const wxString& text, bool isSwitch, bool isLast) override;
    // The first file made absolute against the current folder; empty when none.
    wxString GetAbsoluteFileName() const;

    bool m_bSwitchS = false;
    bool m_bSwitchP = false;
    bool m_bFollowUpHelper = false;
    bool m_bFollowUpProduce = false;
    bool m_bSwitchR = false;
    wxString m_strMode;
    wxString m_strSecondFile;
    wxString m_strModeArgument;
    // The first switch this program does not know, as written; empty when none.
    wxString m_unknownSwitch;

private:
    // Handles a one-letter switch; false for a letter this program does not know.
    bool ParseLetter(wxUniChar letter);
};
