#include "production/PlayerPageWriter.h"

#include <cctype>
#include <fstream>

#include "document/FileNameText.h"
#include "platform/files/PathHelpers.h"

namespace {

wxString EscapeHtml(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar c : text) {
        switch (c.GetValue()) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// A file name as a relative address: reserved characters percent-encoded.
wxString EscapeAddress(const wxString& name)
{
    const std::string bytes = name.utf8_string();
    wxString address;
    for (const unsigned char c : bytes) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            address += static_cast<char>(c);
        else
            address += wxString::Format("%%%02X", c);
    }
    return address;
}

} // namespace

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
        EscapeHtml(title), EscapeAddress(name), width, height);
    std::ofstream file(ToFsPath(PlayerPagePath(videoPath)), std::ios::binary | std::ios::trunc);
    const std::string bytes = page.utf8_string();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
