#pragma once
// Ids of the panes: the media library's texts and commands.
namespace paneids {

// Column headings and details texts of the media library.
constexpr int kStrName = 587;
constexpr int kStrSize = 354;
constexpr int kStrDimensions = 589;
constexpr int kStrDuration = 588;
constexpr int kStrFileMissing = 590;
// Group headings, by group id.
constexpr int kStrGroupVideo = 3077;
constexpr int kStrGroupAudio = 217;
constexpr int kStrGroupPicture = 216;
constexpr int kStrGroupCatalogued = 236;
constexpr int kStrGroupRecording = 1742;
constexpr int kStrGroupObject = 514;
// Messages of the media library.
constexpr int kStrCannotUse = 1261;
constexpr int kStrNeverAccepted = 287;
constexpr int kStrNoThumbnail = 802;
constexpr int kStrNoMediaInformation = 920;
constexpr int kStrLibraryTitle = 1386;
// Import conversion.
constexpr int kStrConvertTitle = 1607;
constexpr int kStrConvertStatus = 1611;
constexpr int kStrConvertingFile = 1592;
constexpr int kStrConvertReport = 2037;
constexpr int kStrConvertFailed = 61307;
// The pane's commands and the texts of its header.
constexpr int kStrShowIcons = 29350;
constexpr int kStrShowDetails = 29351;
constexpr int kStrSortByName = 29352;
constexpr int kStrSortBySize = 29353;
constexpr int kStrSortByDimensions = 29354;
constexpr int kStrSortByDuration = 29355;
constexpr int kStrSortByType = 29356;
constexpr int kStrShowGroups = 29357;
constexpr int kStrSelectAll = 29358;
constexpr int kStrMediaInformation = 29359;
constexpr int kStrRemoveUnused = 29360;
constexpr int kStrLibraryEmpty = 29363;
constexpr int kStrAddToTimeline = 29364;
constexpr int kStrPlaceOnMainVideo = 29365; // to 29370, in the order of the placement commands
constexpr int kStrRemoveFromLibrary = 29371;
constexpr int kStrPreviewFile = 29373;
constexpr int kStrRecordingRegionItem = 910515;
constexpr int kStrSecondVideoHere = 29374;

// Command ids of the pane (wx keeps menu ids below 0x7FFF).
enum LibraryCommand : int {
    CmdShowIcons = 20700,
    CmdShowDetails,
    CmdSortByName,
    CmdSortBySize,
    CmdSortByDimensions,
    CmdSortByDuration,
    CmdSortByType,
    CmdShowGroups,
    CmdSelectAll,
    CmdMediaInformation,
    CmdRemoveUnused,
    CmdRemoveSelected,
    CmdSecondVideoHere,
};

} // namespace paneids
