#include "production/PlayerPageWriter.h"

#include <fstream>

#include "document/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "production/PageTemplate.h"

wxString PlayerPagePath(const wxString& videoPath)
{
    return SetFileExtension(videoPath, "html");
}

bool WritePlayerPage(const wxString& videoPath, const wxString& title, int width, int height)
{
    wxString name;
    SplitFolderAndName(videoPath, nullptr, &name);
    const wxString page = wxString::Format(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n</head>\n<body>\n"
        "<video src=\"%s\" width=\"%d\" height=\"%d\" controls></video>\n</body>\n</html>\n",
        PageTemplate::EscapeMarkup(title), PageTemplate::EscapeAddress(name), width, height);
    std::ofstream file(ToFsPath(PlayerPagePath(videoPath)), std::ios::binary | std::ios::trunc);
    const std::string bytes = page.utf8_string();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
