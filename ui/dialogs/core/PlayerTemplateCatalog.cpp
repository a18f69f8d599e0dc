/*
 * Reads player templates from XML descriptions in a folder, filters them and picks the one to
 * select. LoadPlayerTemplates reads the files in sorted order, passes each to ReadPlayerTemplate
 * and skips those that fail. PlayerTemplateOffered tests a template against the production goal,
 * and ChoosePlayerTemplate returns an index into the list of offered templates it is given. That
 * list's order matters, because two of the fallbacks take its first or last entry.
 */
#include "ui/dialogs/core/PlayerTemplateCatalog.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "document/markup/MarkupFiles.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputType.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"

namespace {

// Descriptions are a few hundred bytes; anything far larger is no description.
constexpr uint64_t kLargestDescription = 64 * 1024;
constexpr int kCustomRoadGoalOfTemplates = 5;

// pugixml answers for a missing node or attribute with the default, so an absent switch, or no
// switches element at all, reads as off.
bool Switch(const pugi::xml_node& switches, const char* name)
{
    return switches.attribute(name).as_int(0) != 0;
}

// "#RRGGBB", or fallback for anything else.
uint32_t ColourOf(const char* text, uint32_t fallback)
{
    const std::string value = text;
    // Checking the digits first means std::stoul cannot throw: "#1A2B3C" gives 0x1A2B3C, while
    // "1A2B3C" or "#1A2" gives the fallback.
    if (value.size() != 7 || value[0] != '#' ||
        value.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        return fallback;
    return uint32_t(std::stoul(value.substr(1), nullptr, 16));
}

} // namespace

wxString PlayerLayoutFolder()
{
    return GetPlayerTemplateFolder() + "layouts/";
}

// Needs a playerLayout root with an id, and a name that is not empty. On false the caller's
// template is unchanged, as the values are collected in a local one.
bool ReadPlayerTemplate(const std::string& description, PlayerLayoutTemplate& layoutTemplate)
{
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size()))
        return false;
    const pugi::xml_node root = document.child("playerLayout");
    if (!root || !root.attribute("id"))
        return false;
    PlayerLayoutTemplate read;
    read.id = root.attribute("id").as_int();
    read.name = wxString::FromUTF8(root.attribute("name").as_string());
    const pugi::xml_node switches = root.child("switches");
    read.besideVideo = Switch(switches, "besideVideo");
    read.secondArea = Switch(switches, "secondArea");
    read.secondStream = Switch(switches, "secondStream");
    read.noControlBar = Switch(switches, "noControlBar");
    read.ownPage = Switch(switches, "ownPage");
    read.companionPage = Switch(switches, "companionPage");
    read.firstArea = Switch(switches, "firstArea");
    // A missing side keeps the template's default, and zero or a negative number becomes 1, so
    // neither side of the frame can be 0.
    read.frame = {std::max(root.attribute("width").as_int(read.frame.width), 1),
                  std::max(root.attribute("height").as_int(read.frame.height), 1)};
    for (const pugi::xml_node area : root.children("area")) {
        const int index = area.attribute("index").as_int(0);
        // Indexes in the file count from 1. A missing index reads as 0 and is skipped like one
        // beyond the array.
        if (index < 1 || index > int(read.areas.size()))
            continue;
        TemplateArea& into = read.areas[index - 1];
        // A repeated index overwrites the earlier area, but a bad colour keeps the one already
        // there.
        into = {area.attribute("x").as_int(), area.attribute("y").as_int(), area.attribute("width").as_int(),
                area.attribute("height").as_int(), ColourOf(area.attribute("colour").as_string(), into.colour)};
    }
    if (read.name.empty())
        return false;
    layoutTemplate = read;
    return true;
}

std::vector<PlayerLayoutTemplate> LoadPlayerTemplates(const wxString& folder, bool projectHasSecondVideo)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder.utf8_string(), error))
        if (entry.is_regular_file(error) && entry.path().extension() == std::string(".") + kPlayerLayoutExtension)
            files.push_back(entry.path());
    // Directory order is unspecified; sorting by path gives the templates a stable order.
    std::sort(files.begin(), files.end());

    std::vector<PlayerLayoutTemplate> templates;
    for (const auto& file : files) {
        std::string bytes;
        PlayerLayoutTemplate read;
        // One unreadable, oversized or malformed file is passed over and the rest still load.
        if (!ReadFileBytes(wxString::FromUTF8(file.string()), kLargestDescription, bytes) ||
            !ReadPlayerTemplate(bytes, read))
            continue;
        // A template that streams or places the second video but has no companion page stays in
        // the list even without that video.
        const bool needsSecondVideo = (read.secondStream || read.besideVideo) && read.companionPage;
        if (projectHasSecondVideo || !needsSecondVideo)
            templates.push_back(read);
    }
    return templates;
}

bool PlayerTemplateOffered(const PlayerLayoutTemplate& t, const ProductionSettings& settings)
{
    const bool customRoad = settings.tailOptions.productionGoal == kCustomRoadGoalOfTemplates;
    if (t.noControlBar && !customRoad)
        return false;
    // A template with a page of its own also passes outside the custom road when the goal's output
    // type is the player.
    return !t.ownPage || customRoad || settings.tailOptions.goalOutputType == int(OutputType::Player);
}

int ChoosePlayerTemplate(const std::vector<PlayerLayoutTemplate>& offered, int keptId,
                         const ProductionSettings& settings, bool projectHasChapters)
{
    if (offered.empty())
        return -1;
    // The kept id wins over the settings and chapters whenever it is still offered.
    const auto kept = std::find_if(offered.begin(), offered.end(),
                                   [keptId](const PlayerLayoutTemplate& t) { return t.id == keptId; });
    if (kept != offered.end())
        return int(kept - offered.begin());
    const bool plainPlayer =
        PlayerControlsMode(settings.playerPage) != 2 && AnnotationsEnabled(settings.playerPage) == 0;
    // A player with neither shown controls nor annotations takes the last offered template.
    if (plainPlayer)
        return int(offered.size()) - 1;
    // A chapter list only for a project with chapters.
    const auto fits = std::find_if(offered.begin(), offered.end(), [projectHasChapters](const PlayerLayoutTemplate& t) {
        return t.secondArea == projectHasChapters;
    });
    // If none matches the chapters, the first offered template is taken.
    return fits == offered.end() ? 0 : int(fits - offered.begin());
}
