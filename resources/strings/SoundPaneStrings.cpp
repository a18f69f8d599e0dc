// Texts of the sound processing pane, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// Supplies the labels, hints and range errors for noise removal, learning the noise, the
// compressor and the further filters. Learning has a text for each outcome: nothing learned yet,
// learned at a level, stopped early, nothing played, and no suitable stretch found.
std::span<const StringEntry> SoundPaneStrings()
{
    // 1321 is for limits with a fraction and 1322 for whole numbers: 1.0 and 20.0 give "from 1.0
    // to 20.0", while 1 and 20 give "from 1 to 20". The arguments must match in type. 1223 rounds
    // the level to one decimal, so -48.26 shows as -48.3 dB.
    static const std::initializer_list<StringEntry> entries = {
        {3036, "Sound processing"},
        {1207, "Noise filter"},
        {1200, "&Remove noise"},
        {1203, "&Learn the noise"},
        {1205, "Strength"},
        {1219, "No noise learned yet."},
        {1223, "Noise learned at %.1f dB."},
        {1198, "Choose where the noise is, then learn it while it plays."},
        {1199, "The selection holds no sound to learn from."},
        {3037, "Select a stretch of the timeline that holds only noise first, then learn the noise from it."},
        {1208, "Compressor"},
        {1211, "&Compress levels"},
        {29560, "Preset"},
        {1213, "Gentle"},
        {1214, "Speech"},
        {1215, "Strong"},
        {1216, "Custom"},
        {1217, "Ratio"},
        {1218, "Threshold (dB)"},
        {1220, "Gain (dB)"},
        {1321, "Enter a value from %.1f to %.1f."},
        {1322, "Enter a value from %d to %d."},
        {1012001, "Kind of noise"},
        {1012002, "Steady hiss"},
        {1012003, "Crackle"},
        {1012004, "Old recording"},
        {1012005, "Cut low &rumble"},
        {1012006, "Limit the &peaks to"},
        {1012007, "Find a quiet stretch of the sound and learn from it"},
        {1012008, "Learn from the selection"},
        {1012009, "&Stop learning"},
        {1012010, "Looking for a stretch that holds noise alone..."},
        {1012011, "Learning the noise while it plays. Stop the preview or press Stop learning to finish."},
        {1012012, "No stretch of the sound holds noise alone."},
        {1012013, "Learning stopped: no noise learned."},
        {1012014, "Nothing was played to learn from."},
        {1012015, "Further filters"},
    };
    // Both ends come from the same static list, as a span built from two pointers requires.
    return {entries.begin(), entries.end()};
}
