/*
 * Derives file names, sub-folders and page addresses from an output path and the production
 * settings. SplitOutputPath and UsesOutputSubfolder form the base: the first gives the title and
 * sub-folder, the second alone decides whether there is a sub-folder. The Writes functions build
 * on one another in the same way, the listing page depending on the description and the
 * description on the sub-folder rule. The functions keep no state between calls, so the list of
 * expected files and the code that moves or packs them get equal names from equal settings.
 */
#include "document/output/OutputNaming.h"

#include <wx/dir.h>

#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputType.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/UserFolders.h"
#include "platform/profile/ProfileStore.h"

using namespace OutputNames;

// For "out/Course.mp4" the title is "Course" and the sub-folder "Course" followed by
// kSubFolderSuffix. Either result pointer may be null when the caller does not need that part.
void SplitOutputPath(const wxString& path, wxString* title, wxString* subfolder, const ProductionSettings* settings)
{
    const wxString outputTitle = StripFileExtension(GetFileNameOfPath(path));
    if (title)
        *title = outputTitle;
    if (subfolder)
        *subfolder = UsesOutputSubfolder(settings) ? outputTitle + kSubFolderSuffix : wxString();
}

bool UsesOutputSubfolder(const ProductionSettings* settings)
{
    return settings && SubFolderSwitchOn(*settings) && ListingOn(*settings) &&
           !IsPlayerOutputType(OutputTypeOf(*settings));
}

wxString MakeAudioCompanionName(const wxString& path, const ProductionSettings*)
{
    return SetFileExtension(GetFileNameOfPath(path), OutputExtension(OutputType::AudioOnly));
}

// With useTitle "Talk.mp4" gives "Talk" plus suffix and extension; without it the old extension
// stays inside the name. Null settings fall back to the PlayerStream extension.
wxString MakeCompanionVideoName(const wxString& path, const ProductionSettings* settings, bool useTitle)
{
    wxString name = GetFileNameOfPath(path);
    if (useTitle)
        name = StripFileExtension(name);
    const uint32_t companionType = settings && CompanionOutputTypeOf(*settings) == OutputType::PlayerMpeg4
                                       ? OutputType::PlayerMpeg4
                                       : OutputType::PlayerStream;
    return name + kCompanionVideoSuffix + OutputDottedExtension(companionType);
}

wxString MakeSuffixedName(const wxString& path, const ProductionSettings*)
{
    return StripFileExtension(GetFileNameOfPath(path)) + kExtraOutputSuffix;
}

wxString MakeNumberedName(const wxString& path, int number, bool beforeExtension)
{
    const wxString numberText = wxString::Format(kNumberFormat, number);
    // Only the file name's dot counts: a dot in a folder name is not an extension.
    if (!beforeExtension || !HasFileExtension(path))
        return path + numberText;
    const wxString stem = StripFileExtension(path);
    // Since stem is the start of path, Mid returns the rest, the extension with its dot: the
    // number lands between "Talk" and ".mp4".
    return stem + numberText + path.Mid(stem.length());
}

wxString MakePageFileName(const wxString& name, const ProductionSettings* settings)
{
    wxString extension = kPageExtension;
    if (settings && IsPlayerOutputType(OutputTypeOf(*settings)) && PlayerPageOn(*settings)) {
        const wxString folder = NormalizePath(GetPlayerTemplatePath(settings));
        wxDir dir;
        wxString entry;
        // The first matching file decides, and wxDir promises no order, so the pages in a template
        // folder should share one extension. If the folder or a match is missing, the default page
        // extension stays.
        if (FolderExists(folder) && dir.Open(folder) && dir.GetFirst(&entry, kPageTemplateSearchPattern, wxDIR_FILES))
            extension = GetFileExtension(entry);
    }
    return SetFileExtension(name, extension);
}

wxString GetPlayerTemplateFolder()
{
    return GetShippedDataFolder() + "player-templates/";
}

wxString GetPlayerTemplatePath(const ProductionSettings* settings)
{
    wxString path = GetPlayerTemplateFolder();
    if (!settings || !IsPlayerOutputType(OutputTypeOf(*settings)) || !PlayerPageOn(*settings))
        return path;
    path += kPlayerTemplatePart;
    // Only Player without per-item names uses the plain template part; every other player output
    // adds the per-item part.
    if (!(OutputTypeOf(*settings) == OutputType::Player && !PerItemNamesOn(*settings)))
        path += kPerItemTemplatePart;
    // Variants 1-3 for a listing mode other than 0, 4-6 for mode 0; within each,
    // the index-file variant picks when the second listing switch is on.
    size_t variant = 2;
    // With the switch on, index variant 1 picks entry 0, variant 0 picks entry 1 and any other
    // entry 2; with it off, entry 2 stays. Mode 0 then adds 3, so index variant 0 in mode 0 uses
    // entry 4. The table must hold six entries.
    if (SecondListingOn(*settings)) {
        const int indexVariant = IndexFileVariant(*settings);
        variant = indexVariant == 1 ? 0 : indexVariant == 0 ? 1 : 2;
    }
    if (ListingMode(*settings) == 0)
        variant += 3;
    return path + kTemplateVariants[variant];
}

wxString BuildPathFromPattern(const wxString&, const ProductionSettings* settings)
{
    if (!settings)
        return wxString();
    wxString name = GetFileNameOfPath(PlayerSkinPath(*settings));
    name.Replace(kPatternReplaced, kPatternReplacing);
    return name;
}

bool IsSharedSupportFile(const wxString& name)
{
    // For a name with a folder only the last part counts, whatever the folder is called; the table
    // of shared names is compared with bare names only.
    if (name.Contains("/"))
        return GetFileNameOfPath(name) == kSharedFolderFileName;
    for (const char* shared : kSharedSupportNames)
        if (name == shared)
            return true;
    return false;
}

// The cases are tried in order: supplied text, an address from the settings that contains a
// marker, then a page name built from the title. Since out is cleared first, an empty result means
// that no address applies, and suppliedText must not point to the same string as out.
void DescribeOutputTarget(wxString* out, const wxString* suppliedText, const wxString& path,
                          const ProductionSettings* settings)
{
    if (!out || !settings)
        return;
    out->clear();
    if (PageStyle(*settings) != 2)
        return;
    if (suppliedText && !suppliedText->empty()) {
        *out = *suppliedText;
        return;
    }
    if (!ExtraPageOn(*settings))
        return;
    const wxString& address = PageAddressSetting(*settings);
    for (const char* marker : kAddressMarkers) {
        if (address.Contains(marker)) {
            *out = address;
            return;
        }
    }
    const wxString title = StripFileExtension(GetFileNameOfPath(path));
    wxString prefix;
    if (UsesOutputSubfolder(settings) &&
        (RelativeAddressOn(*settings) || OutputTypeOf(*settings) == OutputType::PlayerStream))
        prefix = title + kSubFolderSuffix;
    *out = prefix + title + kPageSuffixC;
}

wxString PlayerPagePath(const wxString& videoPath)
{
    return SetFileExtension(videoPath, kPageExtension);
}

bool WritesPlayerPage(const ProductionSettings& settings)
{
    // The package stream (the second page switch of a player output) carries its page.
    return IsPlayerOutputType(OutputTypeOf(settings)) && !SecondPageOn(settings);
}

bool WritesDescription(const ProductionSettings* settings)
{
    return settings && SubFolderSwitchOn(*settings) &&
           (IsPlayerOutputType(OutputTypeOf(*settings)) || UsesOutputSubfolder(settings));
}

bool WritesListingPage(const ProductionSettings* settings, bool splitPerChapter)
{
    // WritesDescription comes first because it is false for null settings, which keeps the later
    // dereferences from being reached.
    return WritesDescription(settings) && IsPlayerOutputType(OutputTypeOf(*settings)) && PageStyle(*settings) == 2 &&
           (!splitPerChapter || settings->outputList.chapterOption1522 != 0);
}

wxString ListingPageName(const wxString& title)
{
    return title + kPageSuffixA;
}

// Works on UTF-8 bytes, so "a b\c" becomes "a%20b/c" and "é" becomes "%C3%A9". A percent sign is
// left as it is, so text that is already encoded is not encoded twice.
wxString CanonicalizeUrl(const wxString& text)
{
    static const char* kHex = "0123456789ABCDEF";
    std::string result;
    for (unsigned char c : text.utf8_string()) {
        if (c == '\\') {
            result += '/';
        } else if (c <= 0x20 || c >= 0x7F || std::string_view("\"<>^`{|}").find(c) != std::string_view::npos) {
            result += '%';
            result += kHex[c >> 4];
            result += kHex[c & 15];
        } else {
            result += static_cast<char>(c);
        }
    }
    return wxString::FromUTF8(result);
}

// An empty entry counts as no entry. On false, out keeps its old value; a null out just asks
// whether there is one.
bool ReadRegistryDefaultValue(wxString* out)
{
    const wxString value = GetProfile().GetString(kComponentsSection, kMpeg4PlayerEntry, wxString());
    if (value.empty())
        return false;
    if (out)
        *out = value;
    return true;
}
