#pragma once
// Everything that describes one production: the general options, the output group,
// the options of every back end, the player page, a second set of groups for the
// companion video, and the project's dimensions. A plain value: copied by
// assignment, stored as a whole through one visitor.
#include <cstdint>

#include <wx/string.h>

#include "document/settings/CompanionOutputSettings.h"
#include "document/settings/FlagSetSettings.h"
#include "document/settings/GeneralSettings.h"
#include "document/settings/OutputListSettings.h"
#include "document/settings/ProjectDimensions.h"
#include "document/settings/TailOptionSettings.h"

class ProductionSettings {
public:
    // The profile section of the main window's record, the section of the companion
    // groups inside it, and the version written with every record.
    static const wxString kSettingsSection;
    static const wxString kCompanionSection;
    static const wxString kCurrentVersion;

    ProductionSettings();
    // A record with an empty section name that then takes source's values, if any.
    static ProductionSettings CopyConstruct(const ProductionSettings* source);
    ProductionSettings(const ProductionSettings& other);
    // Copies every group, the section name and the dimensions; not the version.
    ProductionSettings& operator=(const ProductionSettings& other);

    // The record's one visitor, for archives of every mode (source in mode 1).
    void Serialize(SettingsArchive& archive, const ProductionSettings* source = nullptr);
    void SerializeNoSource(SettingsArchive& archive) { Serialize(archive, nullptr); }
    // Reads every group from the profile under the section name, the companion
    // groups from its companion sub-section.
    void LoadAllFromProfile();
    // Writes every group back where LoadAllFromProfile reads it.
    void SaveAllToProfile();

    void SetOptionFlag(uint32_t mask, bool on);
    // Makes width x height (the dimensions' default when either is 0) the current
    // size of the dimensions, written to the profile, and of the output group.
    bool SetOutputSize(uint32_t width, uint32_t height);
    bool ApplyStoredSize();

    bool operator==(const ProductionSettings&) const = default;

    GeneralSettings general;
    OptionSettingsA optionsA;
    OutputSettings output;
    CompanionOutputSettings companion;
    PlayerPageSettings playerPage;
    QuickTimeExportSettings quickTime;
    FlagSetSettings flagSet;
    EncoderDllSettings encoderDll;
    ScreenCodecSettings screenCodec;
    SmallOptionSettings smallOptions;
    PackageSettings package;
    SectionGroupE8 sectionE8;
    OutputListSettings outputList;
    TailOptionSettings tailOptions;
    ProjectDimensions dimensions;
    wxString sectionName;
    wxString version;

private:
    struct EmptySection {};
    explicit ProductionSettings(EmptySection) {}
};
