#include "production/PlayerPageWriter.h"

#include <fstream>

#include "document/output/FileNameText.h"
#include "platform/files/PathHelpers.h"
#include "production/PageTemplate.h"
#include "production/PlayerAnnotationBlock.h"
#include "production/PlayerColourSchemes.h"
#include "resources/StringTable.h"

namespace {

constexpr int IDS_PLAYER_NEEDS_PLUGIN = 1212011;

// Flash movies and their video files play in no current browser: a video element
// would stay an empty box.
bool BrowsersPlay(const wxString& videoPath)
{
    const wxString extension = GetFileExtension(videoPath).Lower();
    return extension != "flv" && extension != "swf";
}

} // namespace

wxString PlayerPagePath(const wxString& videoPath)
{
    return SetFileExtension(videoPath, "html");
}

bool WritePlayerPage(const wxString& videoPath, const wxString& title, int width, int height,
                     const ProductionSettings& settings)
{
    wxString name;
    SplitFolderAndName(videoPath, nullptr, &name);
    const wxString address = PageTemplate::EscapeAddress(name);
    const wxString player =
        BrowsersPlay(videoPath)
            ? wxString::Format("<video src=\"%s\" width=\"%d\" height=\"%d\" controls></video>", address, width,
                               height)
            : wxString::Format("<p>%s</p>\n<p><a href=\"%s\">%s</a></p>",
                               PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_NEEDS_PLUGIN)), address,
                               PageTemplate::EscapeMarkup(name));
    const wxString page = wxString::Format(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n%s</head>\n<body>\n"
        "%s\n</body>\n</html>\n",
        PageTemplate::EscapeMarkup(title), PlayerSchemeStyle(settings), player + PlayerAnnotationBlock(videoPath));
    std::ofstream file(ToFsPath(PlayerPagePath(videoPath)), std::ios::binary | std::ios::trunc);
    const std::string bytes = page.utf8_string();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}
