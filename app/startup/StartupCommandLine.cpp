/*
 * Sorts the pieces of the command line into fields, one ParseParam call at a time. A piece is
 * taken as a mode's argument, a letter, a long switch or a file, in that order, and is then passed
 * on to the base class. The order on the command line matters, because a mode changes how later
 * switches are read.
 */
#include "app/startup/StartupCommandLine.h"

#include <wx/filename.h>

#include "app/startup/StartupModes.h"
#include "platform/files/PathHelpers.h"

namespace {

const wxString kKnownLetters = wxT("BEHPRSQW");

// "/X" of a known letter is a switch unless it names something on disk.
bool IsSlashSwitch(const wxString& text)
{
    return text.length() == 2 && text[0] == '/' && kKnownLetters.Find(wxString(text[1]).Upper()) != wxNOT_FOUND &&
           !FileExists(text) && !FolderExists(text);
}

} // namespace

void StartupCommandLine::ParseParam(const wxString& text, bool isSwitch, bool isLast)
{
    if (!isSwitch && IsSlashSwitch(text)) {
        // The recursive call passes the piece to the base class as a switch without its slash,
        // hence the return.
        ParseParam(text.Mid(1), true, isLast);
        return;
    }
    // With "-E -S" the S becomes the mode's argument and m_bSwitchS stays false; "-S -E" sets
    // both.
    if (isSwitch && !m_strMode.empty()) {
        m_strModeArgument = text;
    } else if (isSwitch && text.length() == 1) {
        if (!ParseLetter(text[0]) && m_unknownSwitch.empty())
            m_unknownSwitch = "-" + text;
    } else if (isSwitch) {
        if (StartupModes::Is(text, StartupModes::kProduceAfterOpen))
            m_bFollowUpProduce = true;
        else if (StartupModes::Is(text, StartupModes::kHelperAfterOpen))
            m_bFollowUpHelper = true;
        else if (StartupModes::Is(text, StartupModes::kOpenRecording))
            m_strMode = text;
        else if (m_unknownSwitch.empty())
            m_unknownSwitch = "--" + text;
    } else if (!m_fileName.empty() && m_strSecondFile.empty()) {
        // Runs before the base call, so m_fileName is tested as the earlier pieces left it.
        m_strSecondFile = text;
    }
    CommandLineInfo::ParseParam(text, isSwitch, isLast);
}

bool StartupCommandLine::ParseLetter(wxUniChar letter)
{
    switch (static_cast<char>(wxString(letter).Upper()[0].GetValue())) {
    case 'B': m_strMode = StartupModes::kWatch; return true;
    case 'E': m_strMode = StartupModes::kDirectOpen; return true;
    case 'H':
        m_strMode = StartupModes::kHidden;
        m_bFollowUpProduce = true;
        return true;
    case 'P': m_bSwitchP = true; return true;
    case 'R': m_bSwitchR = true; return true;
    case 'S': m_bSwitchS = true; return true;
    // Q and W set no field here; returning true keeps them from being reported as unknown.
    case 'Q':
    case 'W': return true;
    default: return false;
    }
}

wxString StartupCommandLine::GetAbsoluteFileName() const
{
    if (GetFileName().empty())
        return wxString();
    wxFileName absolute(GetFileName());
    absolute.MakeAbsolute();
    return absolute.GetFullPath();
}
