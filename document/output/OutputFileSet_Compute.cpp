// The file list of a production: main outputs by type, their extras, the listing
// page with its support files, the index files and the add-in's files.
#include "document/output/OutputFileSet.h"

#include <algorithm>

#include <wx/dir.h>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/output/OutputType.h"
#include "document/output/OutputTypeTable.h"
#include "document/output/PlayerPageFiles.h"
#include "document/output/ProductionEngine.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

using namespace OutputNames;

namespace {

// The format must take exactly one string argument, because the title is all it is given.
wxString Formatted(const char* format, const wxString& title)
{
    return wxString::Format(format, title);
}

bool IsScreenCodecOrEncoder(uint32_t type)
{
    return type == OutputType::Encoder || type == OutputType::ScreenCodec;
}

// The player outputs that carry the player's skin picture beside them for an add-in.
bool UsesPlayerSkin(const ProductionSettings& settings)
{
    // Player counts only in per-item mode; PlayerStream and PlayerMpeg4 count in either mode.
    const uint32_t type = OutputTypeOf(settings);
    return type == OutputType::PlayerStream || type == OutputType::PlayerMpeg4 ||
           (type == OutputType::Player && PerItemNamesOn(settings));
}

// The files of folder matching pattern, sorted by name so that lists are stable.
std::vector<wxString> FilesIn(const wxString& folder, const wxString& pattern)
{
    std::vector<wxString> names;
    wxDir dir;
    // A folder that is missing or cannot be opened gives an empty list, so the caller simply adds
    // no names for it.
    if (!FolderExists(folder) || !dir.Open(folder))
        return names;
    wxString entry;
    // Sub-folders are left out because wxDIR_DIRS is not set, hidden files are included, and entry
    // is a bare name without its folder.
    for (bool found = dir.GetFirst(&entry, pattern, wxDIR_FILES | wxDIR_HIDDEN); found; found = dir.GetNext(&entry))
        names.push_back(entry);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

// The comparison is exact, so names that differ only in case are both kept. Callers may add the
// same name repeatedly: AddPageFiles adds a shared support name once per item and it still appears
// once.
void OutputFileSet::Add(const wxString& name)
{
    if (std::find(m_files.begin(), m_files.end(), name) == m_files.end())
        m_files.push_back(name);
}

// The prefix from SplitOutputPath goes straight in front of file names in every step. It is empty
// unless UsesOutputSubfolder holds, so player outputs always get an empty one and their files lie
// directly in the output folder.
void OutputFileSet::ComputeFiles()
{
    if (!m_settings)
        return;
    const ProductionSettings& settings = *m_settings;
    const uint32_t type = OutputTypeOf(settings);
    wxString title;
    wxString prefix;
    SplitOutputPath(m_outputName, &title, &prefix, m_settings);

    const bool listing = ListingOn(settings);
    const int kind = ListingKind(settings);
    // Kind 0 lists this single name and stops, kind 2 lists it and goes on to the loose files, and
    // kind 1 skips it. OutputPackager::Run divides the kinds the same way: archive only, archive
    // and files, files only.
    if (listing && SecondListingOn(settings) && (kind == 0 || kind == 2)) {
        Add(title + kListFileSuffix);
        if (kind == 0)
            return;
    }

    if (IsPlayerOutputType(type))
        AddPlayerOutputs(prefix);
    else if (type == OutputType::ScreenCodec)
        AddScreenCodecOutputs(prefix);
    else
        AddPlainOutputs(prefix);
    if (WritesDescription(m_settings))
        Add(prefix + kDescriptionFileName);

    // The index files belong to a listing, the tail files to a production without one, so the two
    // never appear together.
    if (listing) {
        AddPageFiles(title, prefix);
        if (SecondListingOn(settings) && (kind == 1 || kind == 2))
            AddIndexFiles(prefix);
    } else if (ExtraFileListSwitch(settings) == 1) {
        AddTailFiles(title);
    }
}

// Lists each item's video with its companion and extras, then the extra file, then the pages. Only
// the first item's video is remembered, because the player page is named after it; with no items
// firstVideo stays empty and AddPlayerPages leaves the player page out.
void OutputFileSet::AddPlayerOutputs(const wxString& prefix)
{
    const ProductionSettings& settings = *m_settings;
    wxString firstVideo;
    for (int item = 0; item < GetCount(); ++item) {
        const wxString itemName = GetOutputName(item);
        wxString name = itemName;
        SetOutputExtension(name, OutputTypeOf(settings), true);
        name = prefix + name;
        Add(name);
        if (item == 0)
            firstVideo = name;
        // MakeCompanionVideoName drops the folder part of name, so the prefix has to be added
        // again.
        if (CompanionVideoOn(settings))
            Add(prefix + MakeCompanionVideoName(name, m_settings, true));
        AddExtras(item, itemName, prefix);
    }
    AddExtraFile(prefix);
    wxString title;
    SplitOutputPath(m_outputName, &title, nullptr, m_settings);
    AddPlayerPages(firstVideo, prefix + title);
}

// The pages are named by the rules the production writes them by, so that an older
// page of the same name is asked about before it is replaced; the player page comes
// with the files it shows beside it.
void OutputFileSet::AddPlayerPages(const wxString& firstVideo, const wxString& title)
{
    const ProductionSettings& settings = *m_settings;
    if (WritesPlayerPage(settings) && !firstVideo.empty()) {
        Add(PlayerPagePath(firstVideo));
        // PlayerPageFiles gives names without a folder, so they are placed in the folder of the
        // first video. When the video has no folder part the prefix stays empty and the names
        // remain relative to the output folder.
        const wxString folder = GetFolderOfPath(firstVideo);
        const wxString prefix = folder.empty() ? wxString() : WithTrailingSeparator(folder);
        if (m_playerAnnotations)
            Add(PlayerAnnotationsPath(firstVideo));
        for (const PlayerPageFile& file : PlayerPageFiles(firstVideo, settings))
            Add(prefix + file.name);
    }
    // Independent of the video: this page is named after the output title and is listed even when
    // there is no first video.
    if (WritesListingPage(m_settings, m_splitPerChapter))
        Add(ListingPageName(title));
}

void OutputFileSet::AddScreenCodecOutputs(const wxString& prefix)
{
    for (int item = 0; item < GetCount(); ++item) {
        const wxString itemName = GetOutputName(item);
        // The re-compressed video and the note beside it.
        Add(prefix + SetFileExtension(itemName, OutputExtension(OutputType::ScreenCodec)));
        Add(prefix + SetFileExtension(itemName, kType6NoteExtension));
        AddExtras(item, itemName, prefix);
    }
    AddExtraFile(prefix);
}

// The extension depends only on the output type, so it is looked up once. AddExtras gets the name
// with that extension already set, which does no harm, as the extras strip or replace it.
void OutputFileSet::AddPlainOutputs(const wxString& prefix)
{
    const wxString extension = OutputExtension(OutputTypeOf(*m_settings));
    for (int item = 0; item < GetCount(); ++item) {
        const wxString name = SetFileExtension(GetOutputName(item), extension);
        Add(prefix + name);
        AddExtras(item, name, prefix);
    }
    AddExtraFile(prefix);
}

// Adds the audio and MPEG-4 extras of one item. With three items, set mode gives one set of
// extras, added at item 0 and named after m_outputName; otherwise each item gets its own, named
// after base.
void OutputFileSet::AddExtras(int item, const wxString& base, const wxString& prefix)
{
    const ProductionSettings& settings = *m_settings;
    wxString extrasBase = base;
    // A set of outputs has one set of extras, named after the output.
    if (SetModeOn(settings)) {
        if (item != 0)
            return;
        extrasBase = m_outputName;
    }
    if (ExtraAudioOutputOn(settings))
        Add(prefix + MakeAudioCompanionName(extrasBase, m_settings));
    if (ExtraMpeg4OutputOn(settings))
        Add(prefix + MakeSuffixedName(extrasBase, m_settings));
}

// Called after the item loops, since the file belongs to the production and not to an item. It
// keeps its own file name; only its folder is replaced by the prefix.
void OutputFileSet::AddExtraFile(const wxString& prefix)
{
    const ProductionSettings& settings = *m_settings;
    if (ExtraFileOn(settings) && !settings.output.extraFilePath.empty())
        Add(prefix + GetFileNameOfPath(settings.output.extraFilePath));
}

// Lists the pages and then what they load. The pages themselves get no prefix and lie beside the
// sub-folder, while the support files go under the prefix.
void OutputFileSet::AddPageFiles(const wxString& title, const wxString& prefix)
{
    const ProductionSettings& settings = *m_settings;
    const uint32_t type = OutputTypeOf(settings);
    // A player's page is the one beside its video, listed with it and the files it
    // shows: it needs no support files of the listing's.
    if (IsPlayerOutputType(type))
        return;
    const bool singlePage = SinglePageOn(settings);
    const int mode = ListingMode(settings);

    // A single page is named after the output, otherwise there is one page per item. Player types
    // have returned by now, so MakePageFileName always uses the plain page extension here.
    if (singlePage) {
        Add(MakePageFileName(title, m_settings));
    } else {
        for (int item = 0; item < GetCount(); ++item)
            Add(MakePageFileName(GetOutputName(item), m_settings));
    }

    // Mode 0 needs a data file per page, named after the page's title. Encoder and ScreenCodec use
    // a fixed shared name instead, which Add reduces to one entry however many items there are.
    if (mode == 0) {
        if (singlePage) {
            Add(prefix + (IsScreenCodecOrEncoder(type) ? wxString(kSharedSupportNames[4]) : Formatted(kDataFileFormat, title)));
        } else {
            for (int item = 0; item < GetCount(); ++item) {
                wxString itemTitle;
                SplitOutputPath(GetOutputName(item), &itemTitle, nullptr, m_settings);
                Add(prefix + (IsScreenCodecOrEncoder(type) ? wxString(kSharedSupportNames[4])
                                                           : Formatted(kDataFileFormat, itemTitle)));
            }
        }
    } else if (mode == 2) {
        // Mode 2 has one file named after the output title plus one support file with a fixed
        // name, which depends on type and page count.
        Add(prefix + Formatted(kMode2Format, title));
        if (IsScreenCodecOrEncoder(type) && singlePage)
            Add(prefix + kMode2SupportName);
        else
            Add(prefix + kSharedSupportNames[2]);
    }

    // Set mode adds one more file, whose suffix depends on the output type; types named in neither
    // branch get none.
    if (SetModeOn(settings)) {
        if (type == OutputType::Render || type == OutputType::TimelineEncoder)
            Add(prefix + title + kSetSuffixA);
        else if (type == OutputType::Encoder || type == OutputType::ScreenCodec || type == OutputType::Movie ||
                 type == OutputType::Mpeg4)
            Add(prefix + title + kSetSuffixB);
    }

    // Listed in every mode and once per production, named after the output title even when there
    // are several pages.
    Add(prefix + Formatted(kDataListFormat, title));

    if (mode == 0 && singlePage)
        Add(prefix + kSetSupportName);

    AddTemplateFiles(prefix);
}

// Lists the files taken from the template folders and, for a single page, the items' media files.
// All get kTemplateMemberPrefix after the prefix, so equal file names from different folders
// become one entry.
void OutputFileSet::AddTemplateFiles(const wxString& prefix)
{
    const ProductionSettings& settings = *m_settings;
    const bool player = IsPlayerOutputType(OutputTypeOf(settings));
    const bool singlePage = SinglePageOn(settings);
    const int mode = ListingMode(settings);
    // Mode 2 always brings template files. Other modes do so only with a template name in the
    // settings and either a single page or a companion video.
    const bool considered = mode == 2 || ((singlePage || CompanionVideoOn(settings)) &&
                                          !settings.outputList.templateName.empty() && !player);
    if (!considered)
        return;

    // The template this listing uses; the settings keep the one the user chose.
    wxString templateName = settings.outputList.templateName;
    // Mode 0 takes the name from default-constructed settings for a single page and none
    // otherwise, mode 2 a fixed name; any other mode keeps the name from the settings.
    if (mode == 0)
        templateName = !player && singlePage ? OutputListSettings().templateName : wxString();
    else if (mode == 2)
        templateName = kMode2TemplateName;

    if (!templateName.empty()) {
        // A single page in mode 2 also takes the files of a second, fixed template folder: pass 0
        // reads the folder of templateName, pass 1 the one at kSecondTemplateSubPath.
        const int passes = mode == 2 && singlePage && !player ? 2 : 1;
        for (int pass = 0; pass < passes; ++pass) {
            const wxString folder = GetPlayerTemplateFolder() +
                                    (pass == 0 ? templateName + kTemplateSubPath : wxString(kSecondTemplateSubPath));
            for (const wxString& entry : FilesIn(folder, kTemplateSearchPattern))
                Add(prefix + kTemplateMemberPrefix + entry);
        }
    }

    if (m_mediaSource && singlePage) {
        for (int item = 0; item < m_mediaSource->GetItemCount(); ++item) {
            const wxString path = m_mediaSource->GetItemMediaPath(item);
            // Items without a path, or whose media file is not on disk, add no name.
            if (!path.empty() && FileExists(path))
                Add(prefix + kTemplateMemberPrefix + GetFileNameOfPath(path));
        }
    }
}

// The names and their places, with or without the prefix, match those OutputPackager::SupportNames
// looks for. Change both together, or files would be moved or packed that are not listed here.
void OutputFileSet::AddIndexFiles(const wxString& prefix)
{
    Add(kFirstIndexName);
    Add(prefix + kSecondIndexName);
    if (IndexFileVariant(*m_settings) == 1) {
        for (const char* name : kVariantIndexNames)
            Add(name);
    } else {
        for (const char* name : kFurtherIndexNames)
            Add(prefix + name);
    }
}

void OutputFileSet::AddTailFiles(const wxString& title)
{
    const ProductionSettings& settings = *m_settings;
    const wxString& tailPath = TailPath(settings);
    const bool tailOn = TailSwitch(settings) == 1;
    // A path equal to the player picture's resource text, ignoring case, is listed under the
    // default skin name; any other path under its own file name.
    if (tailOn && !tailPath.empty())
        Add(tailPath.CmpNoCase(LoadResourceString(kStrPlayerPictureFile)) == 0 ? wxString(kDefaultSkinName)
                                                                               : GetFileNameOfPath(tailPath));
    const bool skinned = UsesPlayerSkin(settings);
    const wxString& skinPath = PlayerSkinPath(settings);
    // When the tail is on and names the same path as the skin, that picture is already covered by
    // the tail entry above and is not added again.
    if (skinned && PlayerPageOn(settings) && !skinPath.empty() && (!tailOn || tailPath.CmpNoCase(skinPath) != 0))
        Add(SkinFileName(title));
}

wxString OutputFileSet::SkinFileName(const wxString& title) const
{
    // Uses the same test as AddTailFiles does for the tail, so the resource text gives the same
    // default name in both places.
    if (PlayerSkinPath(*m_settings).CmpNoCase(LoadResourceString(kStrPlayerPictureFile)) == 0)
        return kDefaultSkinName;
    return BuildPathFromPattern(title, m_settings);
}
