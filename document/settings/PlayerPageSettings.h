#pragma once
// The options of the packaged player outputs (types 8, 9 and 14): audio lists and
// rows, page style, texts, colours, sizes and switches of the player page.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class PlayerPageSettings : public SettingsGroup {
public:
    PlayerPageSettings();
    PlayerPageSettings(const PlayerPageSettings& other) : PlayerPageSettings() { CopyGroup(*this, other); }
    PlayerPageSettings& operator=(const PlayerPageSettings& other)
    {
        CopyGroup(*this, other);
        return *this;
    }

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const PlayerPageSettings* source);
    // Brings every limited field back into its range (after every visit).
    void ApplyLimits();

    bool operator==(const PlayerPageSettings&) const = default;

    // Stored fields, in visiting order.
    int type8AudioList = 0;
    int type8AudioRow0 = 0;
    int type8AudioRow1 = 0;
    int type8AudioRow2 = 0;
    int pageStyle = 0;
    int option1874 = 0;
    int option1875 = 0;
    int option1875Alt = 0;
    int option1873 = 0;
    int choice1876 = 0;
    wxString text1879;
    wxString layoutName;
    wxString mediaFile1999;
    uint32_t colour1991 = 0;
    int option1863 = 0;
    wxString text1868;
    wxString text1869;
    int option2289Inverse = 0;
    int option1880 = 0;
    int option1880Alt = 0;
    int option1870 = 0;
    int option1871 = 0;
    wxString choice1872;
    wxString text24;
    uint32_t colour25 = 0;
    int option383 = 0;
    int value386 = 0;
    int value387 = 0;
    int value2472 = 0;
    int option2470 = 0;
    int value31 = 0;
    int playerStyle = 0;
    int playerPageSwitch = 0;
    int option1881 = 0;
    wxString text3129;
    wxString playerPictureFile;
    int value2319 = 0;
    uint32_t colour2334 = 0;
    int option2399 = 0;
    int option2400 = 0;
    int option2388 = 0;
    int option1883 = 0;
    int annotationOpacity = 0;
    int boxWidth = 0;
    int boxHeight = 0;
    int audioLevel = 0;
    int option1882 = 0;
    int option2304 = 0;
    int option2398 = 0;
    int choice2316 = 0;
    wxString text51;
    float playerScale = 0;
    int playerTemplateFlag = 0;
    // Where a video that waits for a click starts playing, in 100 ns units.
    int64_t time2318 = 0;

    // Run-time values: copied, reset on reads, never stored.
    int runValueA = 0;
    int runValueB = 0;
    // Run-time choice 0..2: neither stored nor copied.
    int runChoice = 0;
};
