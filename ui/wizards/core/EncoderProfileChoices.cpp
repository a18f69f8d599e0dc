/*
 * Collects encoder profiles into one list of rows and finds or describes a profile by its stored
 * name. MakeRow gives the rows from all sources the same form, with flags that record the origin
 * and the result of the stream test. The order in which GatherEncoderProfiles adds rows matters
 * beyond display, because FindEncoderProfileRow settles equal names by position.
 * DescribeEncoderProfile does not use the rows and looks the name up in the sources itself.
 */
#include "ui/wizards/core/EncoderProfileChoices.h"

#include <algorithm>
#include <optional>

#include "document/settings/SmallOptionSettings.h"
#include "platform/wm/EncoderProfileFolders.h"
#include "platform/wm/EncoderProfileText.h"
#include "resources/StringTable.h"
#include "ui/wizards/core/ProductionWizardIds.h"

namespace {


EncoderProfileRow MakeRow(const EncoderProfile& profile, uint32_t origin, const wxString& path)
{
    EncoderProfileRow row;
    row.name = profile.name;
    row.profile = profile;
    row.path = path;
    // The stream test can add ProfileCustom to a row of any origin, so that flag alone does not
    // mark the record's own profile.
    row.flags = origin | StreamTestFlags(profile);
    row.text = profile.description;
    if (origin & ProfileBuiltIn)
        row.text = LoadResourceString(WizardText::ProfileSystemPrefix) + profile.description;
    else if (origin & ProfileProgramFile)
        row.text = LoadResourceString(WizardText::ProfileProgramPrefix) + profile.description;
    return row;
}

void AddFolder(std::vector<EncoderProfileRow>& rows, const wxString& folder, uint32_t origin)
{
    for (const EncoderProfileFile& file : ReadProfileFolder(folder))
        rows.push_back(MakeRow(file.profile, origin, file.path));
}

bool StartsWithNoCase(const wxString& text, const wxString& start)
{
    // Left returns the whole text when it is shorter than start, so a short row name cannot match
    // a longer stored name.
    return text.Left(start.length()).IsSameAs(start, false);
}

} // namespace

EncoderProfileSources DefaultEncoderProfileSources()
{
    return {ProgramProfileFolder(), UserProfileFolder(), true};
}

uint32_t StreamTestFlags(const EncoderProfile& profile)
{
    using Kind = EncoderProfileStream::Kind;
    const std::vector<EncoderProfileStream>& streams = profile.streams;
    if (streams.empty())
        return 0;
    // The stream after the first two when the sound leads one of them, else the second.
    size_t index = 1;
    // Picture, sound, picture tests the third stream; sound, picture tests the second.
    if (streams[0].kind != Kind::Audio && streams.size() > 1 && streams[1].kind == Kind::Audio)
        index = 2;
    // The clamp keeps the index inside short lists: picture then sound falls back from 2 to 1,
    // finds sound and gives no flags, while a lone picture stream is tested at 0 and gets both.
    index = std::min(index, streams.size() - 1);
    return streams[index].kind == Kind::Picture ? ProfileHasPicture | ProfileCustom : 0;
}

std::vector<EncoderProfileRow> GatherEncoderProfiles(const SmallOptionSettings& options, int productionGoal,
                                                     const EncoderProfileSources& sources)
{
    std::vector<EncoderProfileRow> rows;
    AddFolder(rows, sources.programFolder, ProfileProgramFile);
    if (sources.userProfilesAvailable)
        AddFolder(rows, sources.userFolder, 0);
    for (const EncoderProfile& profile : BuiltInEncoderProfiles())
        rows.push_back(MakeRow(profile, ProfileBuiltIn, {}));
    // Block text that cannot be parsed adds no row, so a record marked custom may still have none
    // in the list.
    if (options.wmProfileCustom && productionGoal != kCustomRoadGoal)
        if (std::optional<EncoderProfile> custom = ReadEncoderProfile(options.settingsBlockText.utf8_string()))
            rows.push_back(MakeRow(*custom, ProfileCustom, {}));
    return rows;
}

int FindEncoderProfileRow(const std::vector<EncoderProfileRow>& rows, const wxString& name, bool fromProgramFile)
{
    if (rows.empty())
        return -1;
    if (name.empty())
        return 0;
    for (size_t index = 0; index < rows.size(); ++index) {
        if (!StartsWithNoCase(rows[index].name, name))
            continue;
        // Only the first name match is held to the origin asked for. If it differs, the next name
        // match is taken whatever its own origin, and with no later match the result is row 0.
        if (((rows[index].flags & ProfileProgramFile) != 0) == fromProgramFile)
            return static_cast<int>(index);
        for (size_t later = index + 1; later < rows.size(); ++later)
            if (StartsWithNoCase(rows[later].name, name))
                return static_cast<int>(later);
        return 0;
    }
    return 0;
}

wxString DescribeEncoderProfile(const wxString& name, bool fromProgramFile, const EncoderProfileSources& sources)
{
    // A program-file name is looked up in the program folder alone, with no fallback to the
    // built-in or user profiles.
    if (fromProgramFile) {
        const wxString path = FindProfileFile(sources.programFolder, name);
        const std::optional<EncoderProfile> profile = path.empty() ? std::nullopt : ReadProfileFile(path);
        return profile ? profile->description : wxString();
    }
    // A built-in profile hides a user's file of the same name. The description comes back without
    // the prefix that MakeRow puts before it in the list.
    if (const EncoderProfile* builtIn = FindBuiltInEncoderProfile(name))
        return builtIn->description;
    const wxString path = FindProfileFile(sources.userFolder, name);
    const std::optional<EncoderProfile> profile = path.empty() ? std::nullopt : ReadProfileFile(path);
    return profile ? profile->description : wxString();
}
