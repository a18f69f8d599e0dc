#pragma once
// String ids of the project document and settings.
enum DocumentStringId : int {
    kStrFormatRecordTitle = 393,
    kStrFormatRecordName = 394,
    kStrWorkFolderUnusable = 591,
    kStrWorkFolderOutside = 310901,
    kStrPlayerLayoutName = 881,
    kStrPlayerMediaFile = 882,
    kStrStartChapterName = 976,
    kStrCustomSize = 3151,
    kStrPlayerPictureFile = 34040,
};

// Output types, presets, output names and the files of a production.
enum OutputStringId : int {
    kStrFilesFolderHeading = 108,
    kStrFilesListHeading = 128,
    kStrSummaryNoteA = 137,
    kStrSummaryNoteB = 138,
    kStrSummaryNoteC = 139,
    kStrOverwriteQuestion = 165,
    kStrOverwriteIntro = 166,
    kStrNamesHeading = 174,
    kStrSummaryYes = 363,
    kStrSummaryNo = 364,
    kStrEncoderLibraryMissing = 397,
    kStrHotkeyNoKey = 431,
    kStrFilesReportHeading = 460,
    kStrSummaryLabelInterleave = 464,
    kStrPlayerTooLong = 472,
    kStrHotkeyNameExport = 498,
    kStrSummaryLabelSecondListing = 558,
    kStrSummaryLabelSinglePage = 559,
    kStrSummaryLabelListing = 575,
    kStrSummaryVideoWord = 593,
    kStrSummaryTitleFrameExport = 594,
    kStrSummaryTitleScreenCodec = 595,
    kStrSummaryTitleEncoder = 596,
    kStrSummaryTitleTimelineEncoder = 597,
    kStrSummaryTitlePlayerStream = 598,
    kStrScreenCodecMissing = 777,
    kStrFilterDefault = 910,
    kStrFilterEncoder = 911,
    kStrFilterTimelineEncoder = 912,
    kStrFilterFrameExport = 913,
    kStrFilterScreenCodec = 914,
    kStrFilterMovie = 915,
    kStrFilterPlayer = 916,
    kStrFilterPlayerStream = 917,
    kStrSummaryCompanionHeading = 1171,
    kStrSummaryMainHeading = 1172,
    kStrPresetFolderName = 1225,
    kStrSummaryAudioWord = 1226,
    kStrSummaryAudioOnly = 1356,
    kStrFilterAudio = 1373,
    kStrExtraAudioSummary = 1396,
    kStrExtraMpeg4Summary = 1397,
    kStrBuiltInPreset1 = 1474,
    kStrBuiltInPreset2 = 1475,
    kStrBuiltInPreset3 = 1476,
    kStrBuiltInPreset4 = 1477,
    kStrSummaryTitleOther = 1482,
    kStrAssetSearchPattern = 1483,
    kStrHotkeyShift = 1561,
    kStrHotkeyNameFirst = 1562, // 1562 to 1566: names of the first hotkey commands
    kStrHotkeyDescriptionFirst = 1567, // 1567 to 1573: their descriptions
    kStrHotkeyCtrl = 1574,
    kStrHotkeyAlt = 1575,
    kStrHotkeyNameMarker = 1576,
    kStrFilterAnimation = 1932,
    kStrNamesFolderWord = 1937,
    kStrNamesFilesHeading = 1938,
    kStrFilterMpeg4 = 3035,
    kStrSummaryMovieWord = 3160,
    kStrSummaryMpeg4Word = 3161,
    kStrSummaryPlayerWord = 3162,
    kStrSummaryPlayerMpeg4Word = 3176,
    kStrFilterPlayerMpeg4 = 3179,
    kStrSummaryTitlePattern = 61299,
    // Messages of our own: a preset or marker list that cannot be stored or read.
    kStrPresetNameInvalid = 310701,
    kStrPresetNotSaved = 310702,
    kStrPresetNotDeleted = 310703,
    kStrPresetFolderUnavailable = 310704,
    kStrPresetNotRead = 310705,
    kStrMarkerListNotWritten = 314601,
};

// Project files: opening, saving, the media list and working copies.
enum ProjectStringId : int {
    IDS_CHANGED_MEDIA_REINSERTED = 143, // %s: the media file that changed
    IDS_MEDIA_LIST_MISSING = 153,       // %s: a media file of the project that is gone (Yes/No/Cancel)
    IDS_MEDIA_LIST_FILTER = 172,
    IDS_MEDIA_LIST_LOCATE_TITLE = 252,  // %s: the missing file
    IDS_PROJECT_FILE_MISSING = 314,     // %s: the project's file name
    IDS_PROJECT_UNREADABLE = 436,       // %s: the project's path
    IDS_PROJECT_VERSION_TOO_OLD = 935,
    IDS_PROJECT_VERSION_TOO_NEW = 945,
    IDS_WORKING_COPY_NEWER = 1181,      // %s: the project's path (Yes/No)
    IDS_PROJECT_DATE_FORMAT = 1618,     // the date property of a project (strftime format)
    IDS_SEGMENT_MEDIA_MISSING = 10936,  // %s: a media segment's file (Yes/No)
    IDS_SEGMENT_MEDIA_FILTER = 10937,
    IDS_SEGMENT_MEDIA_TITLE = 10938,    // %s: the file name looked for
    IDS_LEGACY_PICTURE_UNREADABLE = 10939, // %s: the picture file of an overlay object
    IDS_PROJECT_BAD_STREAM = 10950,     // %d: the item's position in the list, %d: the stream
    IDS_PROJECT_BAD_ITEM_ID = 10951,    // %d: the item's position in the list, %d: the id
    IDS_PROJECT_BAD_MEDIA_PATH = 10952, // %s: the stored media path
    IDS_PROJECT_SAVE_FAILED = 10953,    // %s: the project's path, %s: the reason
    IDS_PROJECT_CONVERTED_COPY = 10954, // %s: the project's path (Yes/No)
    IDS_PROJECT_BAD_ITEM_TIME = 10955,  // %d: the item's position in the list, %s: the time
    IDS_WORKING_COPY_NOT_TAKEN = 10956, // %s: the project's path, %s: the reason
    IDS_PROJECT_BAD_REGION_ITEM = 10957, // %d: the region item's position in the list, %s: the value's name
    IDS_PROJECT_TOO_LARGE = 10970,      // %s: the project's path, %s: its size, %s: the largest size
    IDS_PROJECT_NOT_A_FILE = 10960,     // %s: the project's path, %s: what is there instead
    IDS_KIND_FOLDER = 10961,
    IDS_KIND_PIPE = 10962,
    IDS_KIND_DEVICE = 10963,
    IDS_KIND_SOCKET = 10964,
    IDS_KIND_SPECIAL = 10965,
    IDS_PROJECT_LARGE_ASK = 10966,      // %s: the project's path, %s: its size, %s: the size asked above (Yes/No)
    IDS_PROJECT_OPENING = 10967,        // the title of an opening's progress
    IDS_PROJECT_SIZE_IN_BYTES = 10968,         // %s: a size with its unit, %s: the bytes
};
