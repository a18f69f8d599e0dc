#pragma once
// The wizard's options: start page, production goal, output path, goal options,
// slider levels, destination actions and the player size kept between runs.
#include <array>
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "document/markup/MarkupDocument.h"
#include "document/preferences/PathList.h"
#include "document/settings/SettingsGroup.h"

class TailOptionSettings : public SettingsGroup {
public:
    TailOptionSettings();
    TailOptionSettings(const TailOptionSettings& other) : TailOptionSettings() { *this = other; }
    TailOptionSettings& operator=(const TailOptionSettings& other);

    void Serialize(SettingsArchive& archive) override { Visit(archive, nullptr); }
    // Lists every stored field once, in stored order; source is used in mode 1.
    void Visit(SettingsArchive& archive, const TailOptionSettings* source);

    bool operator==(const TailOptionSettings&) const = default;

    // Stored fields, in visiting order.
    int option1 = 0;
    int startRow = 0;
    int productionGoal = 0;
    wxString outputPath;
    int option5 = 0;
    int goalOption1 = 0;
    int goalOutputType = 0;
    int option8 = 0;
    int goalOption2 = 0;
    int goalOption3 = 0;
    int goalOption4 = 0;
    int goalOption5 = 0;
    int32_t sizeLevel = 0;
    int32_t audioQualityLevel = 0;
    int useSliderSettings = 0;
    wxString recommendationText;
    wxString bitRateText;
    wxString addInSettingsName;
    int presetChoiceFlag = 0;
    int sizeOption1223 = 0;
    int sizeOption1224 = 0;
    int addInFileEnabled = 0;
    int folderOpenFolder = 0;
    int folderBuildPackage = 0;
    int folderAddInKind1 = 0;
    int folderAddInKind2 = 0;
    int emailOpenFolder = 0;
    int launcherNoFolder = 0;
    int destinationOpenFolder2 = 0;
    int destinationChoiceFolder = 0;
    int destinationChoiceAddIn = 0;
    int keptTemplateId = 0;
    int keptTotalWidth = 0;
    int keptTotalHeight = 0;
    int playerPreviewWidth = 0;
    int playerPreviewHeight = 0;
    int option36 = 0;
    // A note on where the add-in delivers the output; the destination pages say so
    // when it is set.
    wxString destinationNote;

    // Run-time values: neither stored nor copied.
    int runValue = 0;
    wxString runTextA;
    wxString runTextB;
};
