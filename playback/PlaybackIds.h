#pragma once
// Ids of the texts that playback and preview use.

// The default caption font size, as a decimal number.
inline constexpr int IDS_CAPTION_FONT_SIZE = 61264;

// Entries of the renderer's error log: an editing-timeline call that failed.
inline constexpr int IDS_RENDERER_LAYER_NOT_TRACK = 410101;
inline constexpr int IDS_RENDERER_SECOND_CLIP_NOT_PLACED = 410102;
inline constexpr int IDS_RENDERER_FILLER_NOT_ADDED = 410103;
inline constexpr int IDS_RENDERER_NO_MAIN_TRACK = 410104;
inline constexpr int IDS_RENDERER_NO_TRACK_FOR_CUT = 410105;
inline constexpr int IDS_RENDERER_MAIN_CLIP_NOT_PLACED = 410106;
inline constexpr int IDS_RENDERER_TRANSITION_NOT_PLACED = 410107;
inline constexpr int IDS_RENDERER_SECOND_VIDEO_CLIP_NOT_PLACED = 410108;
inline constexpr int IDS_RENDERER_AUDIO_CLIP_NOT_PLACED = 410109;
inline constexpr int IDS_RENDERER_SECOND_GROUP_SIZE_REFUSED = 410401;

// Why a still frame was not rendered or saved (%s: the detail).
inline constexpr int IDS_STILL_FRAME_NOT_RENDERED = 410301;
inline constexpr int IDS_STILL_FRAME_NOT_SAVED = 410302;
// Why a picture file was not written.
inline constexpr int IDS_IMAGE_OUT_OF_MEMORY = 410303;
inline constexpr int IDS_IMAGE_NO_COLOUR_CONVERSION = 410304;
inline constexpr int IDS_IMAGE_FRAME_EMPTY = 410305;
inline constexpr int IDS_IMAGE_NO_FORMAT_FOR_EXTENSION = 410306;
inline constexpr int IDS_IMAGE_NOT_WRITTEN = 410307;

// The preview canvas: the caption of the project preview, the time readout (%s: the
// position, %s: the length), and the audio monitor's file without sound.
inline constexpr int IDS_PREVIEW_PROJECT_CAPTION = 1515;
inline constexpr int IDS_PREVIEW_TIME_READOUT = 410501;
inline constexpr int IDS_AUDIO_FILE_HAS_NO_SOUND = 497;
