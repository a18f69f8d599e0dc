#pragma once
// Ids of the texts that the production engine shows.

// Titles, step texts and result titles of a production's task list.
inline constexpr int IDS_PRODUCING = 516;                 // title and step text of the render
inline constexpr int IDS_PRODUCING_RECORDED = 2080;       // the same for a recorded production
inline constexpr int IDS_PRODUCTION_STATUS = 1202;        // status line while the list runs
inline constexpr int IDS_RESULT_VIDEO = 1060;             // result title of a video output
inline constexpr int IDS_RENDER_AUDIO_STEP = 1227;        // step text of the audio-only render
inline constexpr int IDS_RESULT_AUDIO = 1226;             // result title of the audio-only output (the document's text)
inline constexpr int IDS_RENDER_COMPANION_STEP = 1204;    // step text of the companion video render
inline constexpr int IDS_RENDER_MAIN_PACKAGE_STEP = 1206; // step text of the packaged main video render
inline constexpr int IDS_RENDER_MPEG4_STEP = 1228;        // step text of the extra MPEG-4 render
inline constexpr int IDS_CONVERT_MPEG4_STEP = 1229;       // step text of the extra MPEG-4 conversion
inline constexpr int IDS_RESULT_MPEG4 = 1255;             // result title of the extra MPEG-4 output
inline constexpr int IDS_CONVERT_MOVIE_STEP = 1209;       // step text of the movie conversion (type 7)
inline constexpr int IDS_CONVERT_MP4_STEP = 1210;         // step text of the MP4 conversion (type 12)
inline constexpr int IDS_FRAME_EXPORT_STEP = 542;         // step text of the frame export (type 5)
inline constexpr int IDS_ENCODER_STEP = 561;              // step text of the encoder library (type 3)
inline constexpr int IDS_RECOMPRESS_STEP = 1434;          // step text of the re-compression (type 6)
inline constexpr int IDS_ADDIN_FINISHING = 61294;         // step and result text of the add-in finishing

// Messages.
inline constexpr int IDS_KEEP_PARTIAL = 298;              // keep what a stopped production made?
inline constexpr int IDS_OUTPUT_FOLDER_FAILED = 591;      // %s: the folder (the document's text)
inline constexpr int IDS_RENDER_OUT_OF_MEMORY = 918;
inline constexpr int IDS_RENDER_FAILED = 919;             // %s: what failed
inline constexpr int IDS_ADDIN_NOT_INSTALLED = 1584;      // the add-in the settings name is missing
inline constexpr int IDS_ADDIN_FILE_BAD_CHARACTERS = 61255; // %s: the characters an add-in cannot take

// The characters names of produced files may hold.
inline constexpr int IDS_OUTPUT_NAME_ALLOWED = 61252;     // every allowed character
inline constexpr int IDS_OUTPUT_NAME_RESERVED = 1645;     // allowed ones that file names cannot take
inline constexpr int IDS_OUTPUT_NAME_DISALLOWED = 61253;  // %s: the characters outside the allowed set
inline constexpr int IDS_OUTPUT_NAME_HAS_RESERVED = 171;  // names the reserved characters

// The command-line production.
inline constexpr int IDS_PRODUCE_USAGE = 61400;           // --produce needs --output
inline constexpr int IDS_PRODUCE_PROJECT_FAILED = 61401;  // %s: the project that could not be read
inline constexpr int IDS_PRODUCE_PRESET_UNKNOWN = 61402;  // %s: the preset name
inline constexpr int IDS_PRODUCE_TYPE_UNSUPPORTED = 61403; // %s: the output file name
inline constexpr int IDS_PRODUCE_PROGRESS = 61404;        // %.0f%% %.1f fps, %s left
inline constexpr int IDS_PRODUCE_DONE = 61405;            // %s: the output written
inline constexpr int IDS_PRODUCE_CANCELLED = 61406;
inline constexpr int IDS_PRODUCE_FAILED = 61407;          // %s: the output that was not made
inline constexpr int IDS_PRODUCE_EMPTY = 61408;           // %s: the project with nothing to produce
inline constexpr int IDS_BACK_END_MISSING = 61409;       // no back end writes this output type here
inline constexpr int IDS_BACK_END_FAILED = 61410;        // %s: what failed
inline constexpr int IDS_RECOMPRESS_NOTE = 61411;        // %s, %s: heading, video file name
inline constexpr int IDS_CLIPS_NOT_PLACED = 61446;       // %s: the clips' files, a line each
inline constexpr int IDS_PICTURE_LEFT_OUT = 61447;       // %s: why a picture the settings name cannot be used
inline constexpr int IDS_PRODUCTION_INFORMATION = 393;   // heading of the notes written beside outputs
inline constexpr int IDS_GIF_READING = 543;
inline constexpr int IDS_GIF_COLOURS = 546;
inline constexpr int IDS_GIF_WRITING = 549;

// The movie exporter's settings dialog and the movie engine's start.
inline constexpr int IDD_MOVIE_EXPORT = 3610;
inline constexpr int IDS_MOVIE_ENGINE_MISSING = 396;
inline constexpr int IDS_MOVIE_ENGINE_TOO_OLD = 1320;
inline constexpr int IDS_MOVIE_EXPORT_TITLE = 3610;
inline constexpr int IDS_MOVIE_EXPORT_QUALITY = 3611;
inline constexpr int IDS_MOVIE_EXPORT_FRAME_RATE = 3612;
inline constexpr int IDS_MOVIE_EXPORT_KEY_FRAMES = 3613;
inline constexpr int IDS_MOVIE_EXPORT_DATA_RATE = 3614;
inline constexpr int IDS_MOVIE_EXPORT_SOUND = 3615;
inline constexpr int IDS_MOVIE_EXPORT_SAMPLE_RATE = 3616;
inline constexpr int IDS_MOVIE_EXPORT_CHANNELS = 3617;
inline constexpr int IDS_MOVIE_EXPORT_MONO = 3618;
inline constexpr int IDS_MOVIE_EXPORT_STEREO = 3619;
// The encoded-video output's encoder settings dialog.
inline constexpr int IDD_ENCODER_OPTIONS = 1614;
inline constexpr int IDS_ENCODER_OPTIONS_TITLE = 3620;
inline constexpr int IDS_ENCODER_TWO_PASS = 3621;
inline constexpr int IDS_ENCODER_SOUND = 3622;
inline constexpr int IDS_ENCODER_PICTURE = 3623;
inline constexpr int IDS_ENCODER_STREAM_OFF = 3624;
inline constexpr int IDS_ENCODER_PROFILE = 3625;
// The "no picture" entry of the player's picture choices.
inline constexpr int IDS_PICTURE_NONE = 1431;
