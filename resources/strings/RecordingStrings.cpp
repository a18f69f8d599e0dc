// Texts of the two recording panes, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the controls, questions and failure messages for recording sound or video into the
// timeline. The questions cover recording over existing sound, unlinking the main audio and
// throwing a recording away. Several failure messages also say where the recording was kept, so
// the path has to be passed along with the cause or the user cannot find the file.
std::span<const StringEntry> RecordingStrings()
{
    // Where a text has two placeholders, their order is the order of the arguments. 27418 takes
    // the place that failed and then the place where the recording still is; 27420 takes the
    // reason and then the kept sound file. Both are strings, so a swap compiles and formats
    // without complaint but tells the user the wrong thing.
    static const std::initializer_list<StringEntry> entries = {
        {1383, "Record sound"},
        {686, "Record video"},
        {1241, "&Record"},
        {1242, "&Stop"},
        {1174, "&Pause"},
        {1175, "Res&ume"},
        {1243, "Ready to record."},
        {1245, "Recording..."},
        {1246, "Paused."},
        {814, "Too little time is left before the end to record there."},
        {281, "The track already holds sound where the recording starts. Record over it?"},
        {1507, "The main audio is linked to the main video. Unlink them and record into the main audio over what is there?"},
        {127, "The second video already has a clip where the recording starts. Move the selection to a free place first."},
        {1419, "Save the recording"},
        {1420, "Choose another name for the recording: that one cannot be used."},
        {126, "Throw the recording away?"},
        {27419, "Video files"},
        {27400, "Device:"},
        {27401, "Range"},
        {27402, "The &selection"},
        {27403, "To the end of the &clip"},
        {27404, "To the end of the &video"},
        {27405, "Pause and stop at the &end"},
        {27406, "Level:"},
        {27408, "The recording could not start: %s"},
        {27409, "The recording ended early: %s\nWhat was recorded up to then is kept."},
        {27410, "The recording could not be placed on the timeline. It is kept in %s; import it from there."},
        {27411, "Nothing was recorded."},
        {27412, "No capture device is connected. Connect a microphone or camera, then try again."},
        {27413, "Into the &main audio"},
        {27414, "Into the &audio track"},
        {27415, "Into the e&xtra audio track"},
        {27416, "Into the second video's a&udio"},
        {27417, "Record into"},
        {27418, "The recording could not be moved to %s. It is still kept in %s; choose another place."},
        {27420, "The sound could not be joined to the picture (%s). The picture is placed without it; the sound is kept in %s."},
        {27421, "Format"},
        {27422, "Frame rate:"},
        {27423, "Picture size:"},
        {27424, "Record so&und from:"},
        {27425, "Sound format:"},
        {27426, "As the device gives it"},
        {27427, "Mono, 16-bit, 44100 Hz"},
        {27428, "Stereo, 16-bit, 44100 Hz"},
        {27429, "%d frames a second"},
    };
    // The result refers to the static list, so the caller must not try to free or change the
    // entries.
    return {entries.begin(), entries.end()};
}
