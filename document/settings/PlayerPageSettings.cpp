/*
 * Holds the one field list of the player page options and the limits on them. Visit walks the list
 * for whatever the archive's mode asks: resetting, copying from source, reading or writing. It
 * first deals with the run-time values, which are not in the list, and ends with ApplyLimits, so
 * values that were just read or copied are in range when it returns. The constructor and both copy
 * operations in the class work through the group helpers rather than field by field.
 */
#include "document/settings/PlayerPageSettings.h"

#include <algorithm>

#include "document/settings/SettingsFields.h"
#include "document/DocumentIds.h"
#include "resources/StringTable.h"

namespace {
// These defaults are fixed texts, while the layout name, media file and picture file take theirs
// from the string resources.
const wxString kDefaultText1879 = "Captions";
const wxString kDefaultChoice1872 = "Standard";
const wxString kDefaultText24 = "Contents";
const wxString kDefaultText51 = "Sans";

// value becomes fallback when it is limit or more, compared as unsigned.
void Limit(int& value, unsigned limit, int fallback)
{
    // The unsigned compare catches negative values as well: -1 turns into the largest unsigned
    // number and so becomes fallback.
    if (static_cast<unsigned>(value) >= limit)
        value = fallback;
}
} // namespace

// The initialisers in the class are not the real defaults: pageStyle starts there as 0, but its
// default in Visit is 2. The reset is what makes a new object usable.
PlayerPageSettings::PlayerPageSettings()
{
    ResetGroup(*this);
}

void PlayerPageSettings::Visit(SettingsArchive& archive, const PlayerPageSettings* source)
{
    // A reset or read clears these two by hand, so nothing from the earlier contents survives. A
    // copy takes them from source, and writing leaves them alone.
    if (archive.Mode() == ArchiveMode::Reset || archive.IsReading()) {
        runValueA = 0;
        runValueB = 0;
    } else if (archive.Mode() == ArchiveMode::Copy && source) {
        runValueA = source->runValueA;
        runValueB = source->runValueB;
    }
    // Document values follow the order of this list, so an entry added or moved in the middle
    // shifts the place of those after it.
    SettingsFields<PlayerPageSettings> fields(archive, *this, source);
    fields.Int("Type8AudioList", &PlayerPageSettings::type8AudioList, 2);
    fields.Int("Type8AudioRow0", &PlayerPageSettings::type8AudioRow0, 0);
    fields.Int("Type8AudioRow1", &PlayerPageSettings::type8AudioRow1, 0);
    fields.Int("Type8AudioRow2", &PlayerPageSettings::type8AudioRow2, 5);
    fields.Int("PageStyle", &PlayerPageSettings::pageStyle, 2);
    fields.Int("Option1874", &PlayerPageSettings::option1874, 0);
    fields.Int("Option1875", &PlayerPageSettings::option1875, 0);
    fields.Int("Option1875Alt", &PlayerPageSettings::option1875Alt, 1);
    fields.Int("Option1873", &PlayerPageSettings::option1873, 1);
    fields.Int("Choice1876", &PlayerPageSettings::choice1876, 0);
    fields.Text("Text1879", &PlayerPageSettings::text1879, kDefaultText1879);
    fields.Text("LayoutName", &PlayerPageSettings::layoutName, LoadResourceString(kStrPlayerLayoutName));
    fields.Text("MediaFile1999", &PlayerPageSettings::mediaFile1999, LoadResourceString(kStrPlayerMediaFile));
    fields.Word("Colour1991", &PlayerPageSettings::colour1991, 0xC0C0C0);
    fields.Int("Option1863", &PlayerPageSettings::option1863, 1);
    fields.Text("Text1868", &PlayerPageSettings::text1868, wxString());
    fields.Text("Text1869", &PlayerPageSettings::text1869, wxString());
    fields.Int("Option2289Inverse", &PlayerPageSettings::option2289Inverse, 1);
    fields.Int("Option1880", &PlayerPageSettings::option1880, 1);
    fields.Int("Option1880Alt", &PlayerPageSettings::option1880Alt, 0);
    fields.Int("Option1870", &PlayerPageSettings::option1870, 1);
    fields.Int("Option1871", &PlayerPageSettings::option1871, 1);
    fields.Text("Choice1872", &PlayerPageSettings::choice1872, kDefaultChoice1872);
    fields.Text("PlayerText24", &PlayerPageSettings::text24, kDefaultText24);
    fields.Word("Colour25", &PlayerPageSettings::colour25, 0);
    fields.Int("Option383", &PlayerPageSettings::option383, 0);
    fields.Int("Value386", &PlayerPageSettings::value386, 10);
    fields.Int("Value387", &PlayerPageSettings::value387, 3);
    fields.Int("Value2472", &PlayerPageSettings::value2472, 50);
    fields.Int("Option2470", &PlayerPageSettings::option2470, 0);
    fields.Int("Value31", &PlayerPageSettings::value31, 10);
    fields.Int("PlayerStyle", &PlayerPageSettings::playerStyle, 8);
    fields.Int("PlayerPageSwitch", &PlayerPageSettings::playerPageSwitch, 1);
    fields.Int("Option1881", &PlayerPageSettings::option1881, 1);
    fields.Text("Text3129", &PlayerPageSettings::text3129, wxString());
    fields.Text("PlayerPictureFile", &PlayerPageSettings::playerPictureFile, LoadResourceString(kStrPlayerPictureFile));
    fields.Int("Value2319", &PlayerPageSettings::value2319, 45);
    fields.Word("Colour2334", &PlayerPageSettings::colour2334, 0x1A1A1A);
    fields.Int("Option2399", &PlayerPageSettings::option2399, 1);
    fields.Int("Option2400", &PlayerPageSettings::option2400, 1);
    fields.Int("Option2388", &PlayerPageSettings::option2388, 0);
    fields.Int("Option1883", &PlayerPageSettings::option1883, 0);
    fields.Int("AnnotationOpacity", &PlayerPageSettings::annotationOpacity, 100);
    fields.Int("BoxWidth", &PlayerPageSettings::boxWidth, 336);
    fields.Int("BoxHeight", &PlayerPageSettings::boxHeight, 270);
    fields.Int("AudioLevel", &PlayerPageSettings::audioLevel, 100);
    fields.Int("Option1882", &PlayerPageSettings::option1882, 0);
    fields.Int("Option2304", &PlayerPageSettings::option2304, 1);
    fields.Int("Option2398", &PlayerPageSettings::option2398, 1);
    fields.Int("Choice2316", &PlayerPageSettings::choice2316, 0);
    fields.Text("Text51", &PlayerPageSettings::text51, kDefaultText51);
    fields.Real("PlayerScale", &PlayerPageSettings::playerScale, 1.0f, 1000.0f);
    fields.Int("PlayerTemplateFlag", &PlayerPageSettings::playerTemplateFlag, 0);
    // This field is 64-bit and counts 100 ns units, 10,000 to the millisecond, unlike the plain
    // Int entries.
    fields.Milliseconds("Time2318", &PlayerPageSettings::time2318, 0);
    ApplyLimits();
}

// The value31 test needs one unsigned compare: adding 20 moves -20 to 45 onto 0 to 65. So 46 gives
// 66, -21 wraps to a huge number, and both become 10.
void PlayerPageSettings::ApplyLimits()
{
    // The fallbacks of these six calls repeat the defaults in Visit, so change both together. The
    // row limits 12, 24 and 15 equal the row counts of the two PCM lists and the compressed table.
    Limit(type8AudioList, 3, 2);
    Limit(type8AudioRow0, 12, 0);
    Limit(type8AudioRow1, 24, 0);
    Limit(type8AudioRow2, 15, 5);
    Limit(pageStyle, 3, 2);
    Limit(choice1876, 3, 0);
    time2318 = std::max<int64_t>(time2318, 0);
    // Visit does not list runChoice, so this call is what brings it back to 0 to 2.
    Limit(runChoice, 3, 0);
    // -20 to 45.
    if (static_cast<unsigned>(value31 + 20) > 65)
        value31 = 10;
}
