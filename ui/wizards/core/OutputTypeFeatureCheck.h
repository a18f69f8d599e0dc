#pragma once
// Whether the chosen output type can carry the listing features switched on in the
// settings: the user is told which it cannot, and on consent they are switched off,
// or the production becomes the player over MPEG-4 (type 14) that carries them.
// The caller fills a FeatureCheckRecord from the settings and writes it back only
// when the check answers true.
#include <cstdint>

#include <wx/string.h>

class ProductionSettings;

struct FeatureCheckRecord {
    int annotationsEnabled = 0;
    int resetPlayerPage = 0;
    int resetSectionGroup = 0;
    int resetQuickTime = 0;
    wxString qtCodecName;
    int resetSmallOptions = 0;
    int wmProfileFromFile = 0;
    wxString wmProfileName;
    int outputListOption1487 = 0;
    int outputInOwnFolder = 0;
    int ownFolderOption2 = 0;
    int ownFolderOption5 = 0;
    int companionConfirmed = 0;
    int option1883 = 0;
    int layoutFlagA = 0;
    int layoutFlagB = 0;
    int pageBeside = 0;
    int playerControlsMode = 0;
    uint32_t outputType = 0;

    // The record of settings; pageBeside is the chosen player template's switch.
    static FeatureCheckRecord From(const ProductionSettings& settings, int pageBeside);
    // Writes the record's fields back into settings and resets the groups it asks to.
    void ApplyTo(ProductionSettings& settings) const;
};

// The features switched on, one per line, in the check's order.
wxString ListEnabledFeatures(const FeatureCheckRecord& record);
// header, a blank line, the list, a line break and the footer.
wxString ComposeFeatureQuestion(const wxString& header, const wxString& list, const wxString& footer);
// True: go on (the record holds what to write back); false: the user said No, or
// the type cannot be produced this way.
bool CheckOutputTypeFeatures(FeatureCheckRecord& record);

// The movie exporter and profile texts that carry the features.
inline const wxString kFeatureCarryingExporter = "H.264";
inline const wxString kFeatureCarryingMarkers[] = {"chapters", "markers"};
