/*
 * Builds, without touching the disk, the link text and argument lists that the launcher and mail
 * destinations need, and decides when a file's size calls for a notice.
 */
#include "ui/wizards/core/DestinationLauncher.h"

#include <wx/filename.h>

#include "document/output/OutputType.h"

namespace {

const wxString kPlayerPageExtension = wxT("html");

// A desktop entry value holds one line; control characters would start another key.
wxString OneLine(const wxString& text)
{
    // Each control character becomes one space, so a title "A", line feed, "B" stays on the Name
    // line as "A B".
    wxString line;
    for (const wxUniChar c : text)
        line += c < 0x20 ? wxUniChar(' ') : c;
    return line;
}

} // namespace

wxString LauncherTarget(int goalOutputType, const wxString& outputPath, const std::vector<wxString>& outputs)
{
    // The first page in list order wins; a player without one falls through to outputPath.
    if (goalOutputType == static_cast<int>(OutputType::Player))
        for (const wxString& output : outputs)
            if (wxFileName(output).GetExt().IsSameAs(kPlayerPageExtension, false))
                return output;
    return outputPath;
}

wxString LauncherFileText(const wxString& title, const wxString& target)
{
    return wxT("[Desktop Entry]\nType=Link\nName=") + OneLine(title) + wxT("\nURL=") +
           wxFileName::FileNameToURL(wxFileName(target)) + wxT("\n");
}

std::vector<wxString> LauncherHelperArguments(const std::vector<wxString>& outputs)
{
    std::vector<wxString> arguments{LauncherHelperSwitch};
    arguments.insert(arguments.end(), outputs.begin(), outputs.end());
    return arguments;
}

double MailSizeNoticeMegabytes(unsigned long long fileSize)
{
    // The limit counts decimal bytes but the result divides by 1024 twice: 10,000,000 bytes gives
    // 0, while 10,485,760 gives 10.0.
    return fileSize > MailSizeNoticeAbove ? static_cast<double>(fileSize) / (1024.0 * 1024.0) : 0.0;
}

std::vector<wxString> MailComposerArguments(const std::vector<wxString>& files)
{
    std::vector<wxString> arguments;
    for (const wxString& file : files) {
        // The switch is repeated before every file, so two files make four arguments.
        arguments.push_back(wxT("--attach"));
        arguments.push_back(file);
    }
    return arguments;
}
