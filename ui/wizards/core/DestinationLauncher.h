#pragma once
// What the launcher destination writes and starts: a desktop link file beside the
// output that opens it with a double click, and the arguments of the helper program
// that shows the outputs. Paths travel as whole arguments or as file URLs, never
// inside a command line.
#include <vector>

#include <wx/string.h>

// The launcher file's name in the output folder.
inline const wxString LauncherFileName = wxT("Open the video.desktop");
// The helper program's name in the program folder, and its switch before the paths.
inline const wxString LauncherHelperName = wxT("fw-show-output");
inline const wxString LauncherHelperSwitch = wxT("--show");

// A note on playing the video, copied from the shipped data beside a rendered AVI
// file (output type 0); a note already in the folder is kept.
inline const wxString LauncherRenderNoteFile = wxT("launcher/about-the-video.txt");

// The file the launcher opens: for a player with companion files (output type 8) the
// first output that is its page; otherwise the output itself.
wxString LauncherTarget(int goalOutputType, const wxString& outputPath, const std::vector<wxString>& outputs);

// The text of a desktop link named title that opens target (an absolute path).
wxString LauncherFileText(const wxString& title, const wxString& target);

// The helper's arguments: the switch, then every output path as an argument of its own.
std::vector<wxString> LauncherHelperArguments(const std::vector<wxString>& outputs);

// The mail destination: files above this size get a notice that they may be too
// large to mail, with their size in megabytes.
inline constexpr unsigned long long MailSizeNoticeAbove = 10'000'000ULL;
// The notice's size in megabytes; 0 for a file small enough to send without one.
double MailSizeNoticeMegabytes(unsigned long long fileSize);

// The desktop's mail composer and its arguments: each produced file as an attachment.
inline const wxString MailComposerProgram = wxT("xdg-email");
std::vector<wxString> MailComposerArguments(const std::vector<wxString>& files);
