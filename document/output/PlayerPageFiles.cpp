/*
 * Works out from the settings which pictures and closing page belong beside a player page, and
 * under what names. PlayerPageFiles builds the list of sources and names; it looks whether chosen
 * files exist but copies nothing. A player without annotations gets at most the poster. With
 * annotations, the start mode from PlayerStartOf decides through ShowsStartBox about the start box
 * files, and ClosingPageFile supplies the closing page.
 */
#include "document/output/PlayerPageFiles.h"

#include <wx/filename.h>

#include "document/DocumentIds.h"
#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "resources/StringTable.h"

namespace {

constexpr int kStrNoPicture = 1431; // the picture fields' "none" entry
constexpr const char* kAnnotationsExtension = "annotations.js";
constexpr const char* kDefaultClosingPageFolder = "pages";
constexpr const char* kDefaultClosingPageName = "closing.html";

// A chosen picture: not empty, not the "none" entry, and still there.
bool Chosen(const wxString& path)
{
    return !path.empty() && path != LoadResourceString(kStrNoPicture) && FileExists(path);
}

// source beside the page of videoPath: the video's title, the role's suffix and the
// source's own extension.
wxString NameBeside(const wxString& videoPath, const char* suffix, const wxString& source)
{
    // For a video "tour.mp4" and a source "Logo.PNG" the name is "tour", the suffix, then ".png".
    // The source's own title is dropped, and a source without an extension gets no trailing dot.
    const wxString title = StripFileExtension(GetFileNameOfPath(videoPath));
    const wxString extension = GetFileExtension(source).Lower();
    return title + suffix + (extension.empty() ? wxString() : "." + extension);
}

} // namespace

PlayerStart PlayerStartOf(const ProductionSettings& settings)
{
    const PlayerPageSettings& page = settings.playerPage;
    // With annotations on, option2388 wins over choice1876; without them it is ignored and
    // choice1876 alone decides.
    if (AnnotationsEnabled(page) && page.option2388)
        return PlayerStart::ByViewer;
    switch (page.choice1876) {
    case 1: return PlayerStart::OnClick;
    case 2: return PlayerStart::WithText;
    default: return PlayerStart::AtOnce;
    }
}

bool ShowsStartBox(const ProductionSettings& settings)
{
    const PlayerStart start = PlayerStartOf(settings);
    // The annotations test matters for OnClick, which choice1876 can give to a player without
    // annotations too.
    return AnnotationsEnabled(settings.playerPage) && (start == PlayerStart::OnClick || start == PlayerStart::ByViewer);
}

bool IsWebAddress(const wxString& text)
{
    // A marker counts anywhere in the text, not just at its start, and its letter case must match.
    for (const char* marker : OutputNames::kAddressMarkers)
        if (text.Contains(marker))
            return true;
    return false;
}

wxString DefaultClosingPagePath(const wxString& workFolder)
{
    // DirName takes the whole text as a folder, so its last part is not mistaken for a file name
    // when the trailing separator is absent.
    wxFileName path = wxFileName::DirName(workFolder);
    path.AppendDir(kDefaultClosingPageFolder);
    path.SetFullName(kDefaultClosingPageName);
    return path.GetFullPath();
}

wxString ClosingPageFile(const ProductionSettings& settings)
{
    const wxString& text = PageAddressSetting(settings);
    if (IsWebAddress(text))
        return wxString();
    // The setting holds either a path or the string-table text that stands for the program's own
    // page, so that text has to be recognised before the value is used as a path.
    return text == LoadResourceString(kStrPlayerMediaFile) ? DefaultClosingPagePath(settings.general.workFolder) : text;
}

std::vector<PlayerPageFile> PlayerPageFiles(const wxString& videoPath, const ProductionSettings& settings)
{
    using Role = PlayerPageFileRole;
    std::vector<PlayerPageFile> files;
    const PlayerPageSettings& page = settings.playerPage;
    const bool annotated = AnnotationsEnabled(page) != 0;
    // Annotated and plain players have separate poster switches. The poster is settled before the
    // early return below because it is the one file both kinds can have.
    if (annotated ? page.option1880Alt : page.option1880) {
        // The player's own picture, or by default the video's first picture.
        const wxString& picture = PlayerSkinPath(settings);
        // A chosen picture that has gone missing does not drop the poster: it falls back to an
        // empty source, meaning the video's first picture, under the default name.
        const bool ownPicture = picture.CmpNoCase(LoadResourceString(kStrPlayerPictureFile)) != 0 && Chosen(picture);
        if (ownPicture)
            files.push_back({Role::Poster, picture, BuildPathFromPattern(videoPath, &settings)});
        else
            files.push_back({Role::Poster, wxString(), OutputNames::kDefaultSkinName});
    }
    // The looks page of a player with annotations (and its dialogs) chooses the rest.
    if (!annotated)
        return files;
    const OutputSettings& output = settings.output;
    if (PlayerBarOn(page) && Chosen(output.picture2260))
        files.push_back({Role::BarPicture, output.picture2260,
                         NameBeside(videoPath, OutputNames::kBarPictureSuffix, output.picture2260)});
    if (Chosen(output.picture1952))
        files.push_back({Role::PagePicture, output.picture1952,
                         NameBeside(videoPath, OutputNames::kPagePictureSuffix, output.picture1952)});
    if (ShowsStartBox(settings)) {
        // The start picture also needs sourceChoice3118 to be 0; the background below does not
        // depend on that choice.
        if (output.sourceChoice3118 == 0 && Chosen(output.picture2296))
            files.push_back({Role::StartPicture, output.picture2296,
                             NameBeside(videoPath, OutputNames::kStartPictureSuffix, output.picture2296)});
        if (Chosen(output.picture1952Alt))
            files.push_back({Role::StartBackground, output.picture1952Alt,
                             NameBeside(videoPath, OutputNames::kStartBackgroundSuffix, output.picture1952Alt)});
    }
    // A closing page that is switched off and one that is a web address both give an empty text
    // here, so the next test leaves out either.
    const wxString closing = page.option383 ? ClosingPageFile(settings) : wxString();
    if (!closing.empty() && FileExists(closing))
        files.push_back({Role::ClosingPage, closing, NameBeside(videoPath, OutputNames::kClosingPageSuffix, closing)});
    return files;
}

const PlayerPageFile* FindPlayerPageFile(const std::vector<PlayerPageFile>& files, PlayerPageFileRole role)
{
    // The result points into files, so it is valid only while that vector lives unchanged.
    // PlayerPageFiles adds a role at most once, so the first match is the only one in its lists.
    for (const PlayerPageFile& file : files)
        if (file.role == role)
            return &file;
    return nullptr;
}

wxString PlayerAnnotationsPath(const wxString& videoPath)
{
    return SetFileExtension(videoPath, kAnnotationsExtension);
}
