// Texts of the production engine, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the step titles of a production, the AVI and memory errors, and the console messages of
// the --produce option. General messages leave room for a detail: 919, 61407 and 61410 end in a
// placeholder for the cause. The extensions listed in 61403 are fixed text, so a newly supported
// output type has to be added there by hand.
std::span<const StringEntry> ProductionStrings()
{
    // 61404 uses fixed widths so that the columns of the progress line stay in place as numbers
    // grow: 42, 24 and "0:10" give " 42%   24.0 fps  0:10 left", and 100 fills the space in front.
    // The doubled percent sign prints a single one. 61411 takes two strings, one for the opening
    // line and one after "Video: ".
    static const std::initializer_list<StringEntry> entries = {
        {298, "The production was stopped. Keep the part that was already produced?"},
        {516, "Producing the video"},
        {531, "The file is not a valid AVI file, or its format is not supported."},
        {532, "There is not enough memory to process the AVI file."},
        {533, "The AVI file could not be read. It may be damaged or incomplete."},
        {535, "The AVI file could not be opened."},
        {538, "The video compression component is not installed."},
        {539, "No compressor is available for the chosen video format."},
        {540, "This operation is not supported for the AVI file."},
        {542, "Exporting the frames"},
        {543, "Reading the frames"},
        {546, "Choosing the colours"},
        {549, "Writing the animated picture"},
        {561, "Encoding the video"},
        {918, "There is not enough memory to produce the video."},
        {919, "The video could not be produced: %s"},
        {1060, "Video"},
        {1202, "Producing..."},
        {1204, "Producing the companion video"},
        {1206, "Producing the main video"},
        {1209, "Converting to a QuickTime movie"},
        {1210, "Converting to MP4"},
        {1227, "Producing the audio"},
        {1228, "Producing the MP4 copy"},
        {1229, "Converting the MP4 copy"},
        {1255, "MP4 copy"},
        {1434, "Compressing with the screen codec"},
        {2080, "Producing the recorded video"},
        {61294, "Running the add-ins"},
        {61400, "--produce needs a project and --output FILE."},
        {61401, "The project %s could not be read."},
        {61402, "There is no preset named \"%s\"."},
        {61403, "%s: the output type is not known from its extension; use .mp4, .mov, .avi, .wmv, .asf, .gif, .swf, .flv or .mp3."},
        {61404, "%3.0f%%  %5.1f fps  %s left"},
        {61405, "Produced %s"},
        {61406, "The production was cancelled; the files it had begun were removed."},
        {61407, "The production failed: %s"},
        {61408, "The project %s has nothing to produce."},
        {61409, "This output type cannot be produced here yet."},
        {61410, "The output could not be made: %s"},
        {61411, "%s\n\nThis video is compressed with the screen codec of Framewright. A player that lacks the codec\nshows no picture.\n\nVideo: %s\n"},
    };
    // The static array behind the list keeps these pointers valid between calls.
    return {entries.begin(), entries.end()};
}
