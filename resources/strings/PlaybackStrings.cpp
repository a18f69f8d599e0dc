// Texts of playback and preview, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the messages of building and playing the composition, the reasons why a still frame
// fails, and the labels of the preview controls. The still frame messages work in two layers:
// 410301 and 410302 take a reason, and 410303 to 410307 are worded as such reasons. Together they
// read, for example, "the still frame was not rendered: out of memory".
std::span<const StringEntry> PlaybackStrings()
{
    // "Fit " and "Actual size " keep a closing space so that text can be appended; 410609 is the
    // same label without it, for use alone. The escape in 410601 is the multiplication sign, so
    // 1280 and 720 give a size with that sign between them.
    static const std::initializer_list<StringEntry> entries = {
        {61264, "18"},
        {410101, "A layer of the composition is not a track"},
        {410102, "The second video clip could not be placed"},
        {410103, "A filler source could not be added"},
        {410104, "The main video has no track for a clip"},
        {410105, "No track plays the item that is cut"},
        {410106, "A main video clip could not be placed"},
        {410107, "A transition could not be placed"},
        {410108, "A second video clip could not be placed"},
        {410109, "An audio clip could not be placed"},
        {410401, "The second video group refused its picture size"},
        {410301, "the still frame was not rendered: %s"},
        {410302, "the still frame was not saved: %s"},
        {410303, "out of memory"},
        {410304, "no colour conversion for the picture format"},
        {410305, "the frame is empty"},
        {410306, "no picture format for the file's extension"},
        {410307, "the file cannot be written"},
        {1515, "Project"},
        {410501, "%s / %s"},
        {497, "The file has no sound to play."},
        {727, "Fit "},
        {1182, "Actual size "},
        {410601, "%d \u00d7 %d"},
        {410602, "Play"},
        {410603, "Pause"},
        {410604, "One frame back"},
        {410605, "One frame forward"},
        {410606, "To the start"},
        {410607, "To the end"},
        {410608, "Scale to fit"},
        {410609, "Actual size"},
        {410701, "No second video to show"},
        {410702, "Small"},
        {410703, "Medium"},
        {410704, "Large"},
        {410705, "Hide"},
        {410706, "Full-screen preview"},
        {410707, "Full screen"},
        {410708, "Float or dock the preview"},
        {410709, "Show in the media &library"},
    };
    // No copy is made here, and none is needed while the list is static.
    return {entries.begin(), entries.end()};
}
