#pragma once
// The rules that derive the names of everything a production writes from its output
// path and settings: the title, the sub-folder of listed files, the companion video,
// the extra audio and MPEG-4 outputs, the player page, numbered names of outputs
// split by chapter and the folder of the player page templates. The settings are
// only read; only MakePageFileName looks at the file system.
#include <wx/string.h>

class ProductionSettings;

// The file-name part of path without its extension, and that title followed by the
// sub-folder suffix when the output uses a sub-folder (else empty). Both are written.
void SplitOutputPath(const wxString& path, wxString* title, wxString* subfolder, const ProductionSettings* settings);
// Listing and sub-folder switches on, and an output type other than 8, 9 and 14.
bool UsesOutputSubfolder(const ProductionSettings* settings);
// The extra audio-only output's name: path's file name with the extension of type 13.
wxString MakeAudioCompanionName(const wxString& path, const ProductionSettings* settings);
// The companion video's name: path's file name (its title when useTitle is set), the
// companion suffix and the extension of the companion's type (14, else 9).
wxString MakeCompanionVideoName(const wxString& path, const ProductionSettings* settings, bool useTitle);
// The extra MPEG-4 output's name: path's file title and the extra-output suffix.
wxString MakeSuffixedName(const wxString& path, const ProductionSettings* settings);
// path with number appended, or put in front of the file name's extension when
// beforeExtension is set and the file name has one.
wxString MakeNumberedName(const wxString& path, int number, bool beforeExtension);
// name with the page extension; a player output with a player page takes the
// extension of the page template instead, when its template folder has one.
wxString MakePageFileName(const wxString& name, const ProductionSettings* settings);
// The page a player output is played in: beside its (first) video, named after it
// with the page extension.
wxString PlayerPagePath(const wxString& videoPath);
// A player output written as plain files, not packed into one stream, comes with
// that page.
bool WritesPlayerPage(const ProductionSettings& settings);
// Player outputs and outputs in a sub-folder of their own ship with a description
// file beside them while the sub-folder switch is on.
bool WritesDescription(const ProductionSettings* settings);
// A player output of page style 2 also gets a page that lists its pages, written
// with the description: not for a production split per chapter, unless its chapters
// stay in one description (the segment chapters switch).
bool WritesListingPage(const ProductionSettings* settings, bool splitPerChapter);
// That page's name for an output title.
wxString ListingPageName(const wxString& title);
// The folder of the player templates; for a player output with a player page, the
// sub-folder of the template variant its listing options choose.
wxString GetPlayerTemplatePath(const ProductionSettings* settings);
// The shipped player templates.
wxString GetPlayerTemplateFolder();
// The file name of the player skin made fit for a page address. name is not used.
wxString BuildPathFromPattern(const wxString& name, const ProductionSettings* settings);
// Support files that every production in a folder shares (compared exactly).
bool IsSharedSupportFile(const wxString& name);
// The address the player's extra page refers to (see the page style and extra page
// switches); suppliedText, when given and not empty, wins. Nothing is written when
// out or settings is null.
void DescribeOutputTarget(wxString* out, const wxString* suppliedText, const wxString& path,
                          const ProductionSettings* settings);
// text as a URL: unsafe characters percent-encoded (UTF-8), backslashes made slashes.
wxString CanonicalizeUrl(const wxString& text);
// The program that plays MPEG-4 results, as the settings name it; false when none.
bool ReadRegistryDefaultValue(wxString* out);
// The profile entry behind ReadRegistryDefaultValue.
inline constexpr const char* kComponentsSection = "Components";
inline constexpr const char* kMpeg4PlayerEntry = "Mpeg4Player";
