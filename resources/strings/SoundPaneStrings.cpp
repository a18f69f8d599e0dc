// Texts of the sound processing pane, by id.
#include "resources/StringTable.h"

#include <initializer_list>

std::span<const StringEntry> SoundPaneStrings()
{
    static const std::initializer_list<StringEntry> entries = {
        {3036, "Sound processing"},
        {1207, "Noise filter"},
        {1200, "&Remove noise"},
        {1203, "&Learn noise from the selection"},
        {1205, "Strength"},
        {1219, "No noise learned yet."},
        {1223, "Noise learned at %.1f dB."},
        {1198, "Select a stretch that holds only noise, then learn from it."},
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
    };
    return {entries.begin(), entries.end()};
}
