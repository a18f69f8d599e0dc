#pragma once
// String ids of the timeline model.

enum ModelStringId : int {
    IDS_FILE_NOT_FOUND = 148,           // the file whose details were asked for is gone
    IDS_MEDIA_FILE_FILTER = 172,        // filter of the dialog that finds a missing file
    IDS_CHAPTER_UNTITLED = 190,         // title of a chapter whose point has none; %d: its position
    IDS_MEDIA_DEPTH_UNSUPPORTED = 287,  // pictures of 1 or 4 bits per pixel
    IDS_CHAPTER_START = 311,            // the chapter the list always has at time 0
    IDS_NO_VIDEO_DETAILS = 347,
    IDS_DETAILS_COLOURS = 349,
    IDS_DETAILS_COLOURS_32 = 351,
    IDS_DETAILS_COLOURS_24 = 352,
    IDS_DETAILS_SIZE = 354,
    IDS_DETAILS_MODIFIED = 522,
    IDS_DETAILS_VIDEO = 636,
    IDS_DETAILS_WIDTH = 638,
    IDS_DETAILS_HEIGHT = 640,
    IDS_DETAILS_TYPE_AVI = 642,
    IDS_DETAILS_TYPE = 644,
    IDS_DETAILS_TYPE_MOVIE = 646,
    IDS_DETAILS_NONE = 695,
    IDS_MEDIA_SUBFOLDER = 896,          // the program's folder in the user's documents
    IDS_NO_CLIP_FOR_OBJECT = 937,       // an object was to be placed where no clip is
    IDS_MEDIA_NOT_USABLE = 1261,        // %s: the path of a file whose pictures cannot be decoded
    IDS_DETAILS_RECORDING_SOUND = 1398,
    IDS_MEDIA_UNUSABLE_KEEP = 1480,     // followed by the path of a file that cannot be played
    IDS_DETAILS_RECORDING_SCREEN = 1743,
    IDS_DETAILS_RECORDING_CAMERA = 1744,
    IDS_DETAILS_VIDEO_HEADING = 10906,
    IDS_DETAILS_FRAME_RATE = 10907,     // %.2f
    IDS_DETAILS_FRAME_SIZE = 10908,     // %d
    IDS_DETAILS_PICTURE = 10909,        // %s
    IDS_DETAILS_PICTURE_STILL = 10910,
    IDS_DETAILS_PICTURE_MOVING = 10911,
    IDS_DETAILS_CODEC = 10912,          // %s
    IDS_DETAILS_CODEC_UNKNOWN = 10913,
    IDS_DETAILS_NO_VIDEO = 10914,
    IDS_DETAILS_AUDIO_HEADING = 10916,
    IDS_DETAILS_SAMPLE_RATE = 10917,    // %d
    IDS_DETAILS_CHANNELS = 10918,       // %d
    IDS_DETAILS_LEVELS = 10919,         // %s: the number of levels
    IDS_DETAILS_LEVELS_24 = 10920,
    IDS_DETAILS_LEVELS_32 = 10921,
    IDS_DETAILS_AUDIO_BYTES = 10922,    // %s
    IDS_DETAILS_AUDIO_RATE = 10923,     // %s
    IDS_DETAILS_NO_AUDIO = 10924,
    IDS_DETAILS_LENGTH = 10925,         // %s
    IDS_DETAILS_FILE_SIZE = 10926,
    IDS_DETAILS_FILE_DATE = 10927,
    IDS_MEDIA_MISSING_LOOK = 10936,     // %s: the missing path
    IDS_MEDIA_WHERE_IS = 10938,         // %s: the missing file's name
    IDS_DETAILS_FRAME_RATE_TEXT = 10987, // %s
    IDS_DETAILS_FRAME_SIZE_TEXT = 10988, // %s
    IDS_DETAILS_FRAME_SIZE_UNKNOWN = 10989,
};
