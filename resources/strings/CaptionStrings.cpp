// Texts of the caption pane and its editor, by id.
#include "resources/StringTable.h"

#include <initializer_list>

// In labels, & makes the next letter the access key, so "p&review" answers to R and "&video" to V;
// labels shown together need different letters. Texts 1126 and 1130 read the same but are separate
// entries, so rewording one leaves the other as it was. Text 1044 takes two integers, the lowest
// and then the highest number.
std::span<const StringEntry> CaptionStrings()
{
    // Adjacent literals are joined without a gap, so the space at the end of a first part is
    // needed. Texts 1141 and 1154 both name the limit of three lines and must change together.
    // Text 10349 gives the number of letters in text 10348, 26 capitals and 26 small ones, and has
    // to follow an edit there.
    static const std::initializer_list<StringEntry> entries = {
        {1044, "Enter a number of characters per line from %d to %d."},
        {1048, "A caption already starts within a thirtieth of a second of this time, or the caption cannot be "
               "split here. Move the play position and try again."},
        {1068, "Write the captions' text first, then synchronise it with the video."},
        {1083, "While the video plays, click the first word of each caption as it is spoken."},
        {1120, "A line of this many characters is wider than the video; the captions will be drawn smaller."},
        {1126, "&Synchronise"},
        {1128, "Captions in the p&review"},
        {1129, "Captions in the &video"},
        {1130, "&Synchronise"},
        {1131, "&Pause"},
        {1154, "Write what is said, one caption after another: each caption takes up to three lines of "
               "the width set beside the buttons."},
        {1167, "Insert caption starts a new caption at the play position, splitting the text at the "
               "caret; Paste text brings in a whole script at once."},
        {1168, "Synchronise plays the video: click the first word of each caption as it is spoken, and "
               "the captions take their times. Done closes the captions."},
        {1134, "The preview leaves the captions out while you edit. Click to show them as the video will."},
        {1135, "The preview shows the captions as the video will. Click to leave them out while you edit."},
        {1139, "The captions are drawn into the video. Click to leave them out of it."},
        {1140, "The captions are left out of the video. Click to draw them into it."},
        {1141, "This caption has more than three lines; only the first three are shown."},
        {1185, "Pasted text is kept as it is; each caption starts on a line of its own once you time it."},
        {1988, "Click the next caption's first word"},
        {2028, "This caption starts too close to the end of the project to continue timing from it."},
        {10348, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"},
        {10349, "52"},
        {27890, "&Insert caption"},
        {27891, "&Paste text"},
        {27892, "&Done"},
        {27893, "Characters per line:"},
        {27894, "Synchronise captions"},
        {27895, "&Start again from an empty caption list"},
        {27896, "&Continue from the caption at the caret"},
        {27897, "Write each caption on lines of its own; press Insert caption to start one at the play "
                "position, or Synchronise to time them while the video plays."},
        {27898, "Writing captions"},
        {27899, "&Show this introduction the next time"},
    };
    // The entries are not in ascending order, 1134 coming after 1168 for instance, which does no
    // harm because the texts are found by id.
    return {entries.begin(), entries.end()};
}
