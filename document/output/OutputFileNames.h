#pragma once
// The fixed parts of the names a production writes: suffixes, support file names,
// patterns and formats. Each is one constant used by every rule that names it.
#include <array>

namespace OutputNames {

// Suffixes added to an output's title.
// Ends in a separator: the sub-folder prefix is written directly in front of a name.
inline constexpr const char* kSubFolderSuffix = "_files/";
inline constexpr const char* kCompanionVideoSuffix = "_video";
inline constexpr const char* kExtraOutputSuffix = "_mobile.m4v";
inline constexpr const char* kListFileSuffix = "_list.xml";
inline constexpr const char* kPageSuffixA = "_player.html";
inline constexpr const char* kPageSuffixB = "_config.xml";
inline constexpr const char* kPageSuffixC = "_extra.html";
inline constexpr const char* kSetSuffixA = "_set.asx";
inline constexpr const char* kSetSuffixB = "_set.m3u";
inline constexpr const char* kPlayerFileSuffix = "_embed.html";
// The pictures and the closing page a player page shows, copied beside it: the video's
// title, one of these and the chosen file's extension.
inline constexpr const char* kBarPictureSuffix = "_bar";
inline constexpr const char* kPagePictureSuffix = "_picture";
inline constexpr const char* kStartPictureSuffix = "_start";
inline constexpr const char* kStartBackgroundSuffix = "_start_background";
inline constexpr const char* kClosingPageSuffix = "_closing";
// The package page of a player output, beside it.
inline constexpr const char* kPackagePageSuffix = "_description.html";

// Extensions (without dot).
inline constexpr const char* kPageExtension = "html";
// The note written beside a screen-codec video, on how to play it.
inline constexpr const char* kType6NoteExtension = "txt";

// Support files that every production in one folder shares.
inline constexpr std::array<const char*, 5> kSharedSupportNames = {
    "player.js", "style.css", "listing.js", "player.css", "download.png"};
inline constexpr const char* kSharedFolderFileName = "support.js";
inline constexpr const char* kPackedSubFolderName = "packed";
inline constexpr const char* kMode2SupportName = "gallery.js";
inline constexpr const char* kSetSupportName = "playlist.js";
inline constexpr const char* kFirstIndexName = "index.html";
inline constexpr const char* kSecondIndexName = "contents.xml";
inline constexpr std::array<const char*, 2> kVariantIndexNames = {"index-light.css", "index-dark.css"};
inline constexpr std::array<const char*, 4> kFurtherIndexNames = {
    "index.css", "index.js", "index-background.png", "index-logo.png"};
inline constexpr const char* kDefaultSkinName = "skin.png";
// The production description written beside a packaged output.
inline constexpr const char* kDescriptionFileName = "description.xml";
inline constexpr const char* kMode2TemplateName = "Gallery";

// Formats with one text field, the title.
inline constexpr const char* kDataFileFormat = "%s_data.xml";
inline constexpr const char* kMode2Format = "%s_gallery.xml";
inline constexpr const char* kDataListFormat = "%s_list.js";
// Numbers of outputs split by chapter.
inline constexpr const char* kNumberFormat = "_%d";

// Player page templates: folder parts and variant names.
inline constexpr const char* kTemplateSubPath = "/files/";
inline constexpr const char* kSecondTemplateSubPath = "Shared/files/";
inline constexpr const char* kTemplateSearchPattern = "*";
inline constexpr const char* kTemplateMemberPrefix = "files/";
inline constexpr const char* kPageTemplateSearchPattern = "page.*";
inline constexpr const char* kPlayerTemplatePart = "player/";
inline constexpr const char* kPerItemTemplatePart = "items/";
inline constexpr std::array<const char*, 6> kTemplateVariants = {
    "listed-index", "listed-compact", "listed", "single-index", "single-compact", "single"};

// The skin name's characters that cannot stand in a page address, and their stand-in.
inline constexpr const char* kPatternReplaced = " ";
inline constexpr const char* kPatternReplacing = "_";
// Texts that mark a page address setting as an address of its own.
inline constexpr std::array<const char*, 2> kAddressMarkers = {"://", "www."};

// Texts of the reports.
inline constexpr const char* kFolderSeparator = "\n";
inline constexpr const char* kHeadingSeparator = ": ";
inline constexpr const char* kTitleSeparator = " - ";
inline constexpr const char* kExistingLinePrefix = "    ";
inline constexpr const char* kReportLinePrefix = "    ";

} // namespace OutputNames
