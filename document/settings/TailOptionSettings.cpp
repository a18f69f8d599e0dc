/*
 * Gives the group its defaults, its field list and its assignment. Construction and copying both
 * end in Visit, so a field missing from that list would be neither reset, copied, loaded nor
 * stored. The run-time members are left out of it on purpose and keep whatever they held.
 */
#include "document/settings/TailOptionSettings.h"

#include "document/settings/SettingsFields.h"

namespace {
const wxString kDefaultOutputPath = "Untitled";
} // namespace

TailOptionSettings::TailOptionSettings()
{
    // The defaults in Visit override the zeros in the class: productionGoal becomes 5 and
    // outputPath becomes "Untitled", while the run-time members keep their initial values.
    ResetGroup(*this);
}

void TailOptionSettings::Visit(SettingsArchive& archive, const TailOptionSettings* source)
{
    SettingsFields<TailOptionSettings> fields(archive, *this, source);
    fields.Int("TailOption1", &TailOptionSettings::option1, 2);
    fields.Int("StartRow", &TailOptionSettings::startRow, 3);
    fields.Int("ProductionGoal", &TailOptionSettings::productionGoal, 5);
    fields.Text("OutputPath", &TailOptionSettings::outputPath, kDefaultOutputPath);
    fields.Int("TailOption5", &TailOptionSettings::option5, 3);
    fields.Int("GoalOption1", &TailOptionSettings::goalOption1, 1);
    fields.Int("GoalOutputType", &TailOptionSettings::goalOutputType, 8);
    fields.Int("TailOption8", &TailOptionSettings::option8, 1);
    fields.Int("GoalOption2", &TailOptionSettings::goalOption2, 0);
    fields.Int("GoalOption3", &TailOptionSettings::goalOption3, 0);
    fields.Int("GoalOption4", &TailOptionSettings::goalOption4, 0);
    fields.Int("GoalOption5", &TailOptionSettings::goalOption5, 0);
    fields.Signed("SizeLevel", &TailOptionSettings::sizeLevel, 4);
    fields.Signed("AudioQualityLevel", &TailOptionSettings::audioQualityLevel, 4);
    fields.Int("UseSliderSettings", &TailOptionSettings::useSliderSettings, 0);
    fields.Text("RecommendationText", &TailOptionSettings::recommendationText, wxString());
    fields.Text("BitRateText", &TailOptionSettings::bitRateText, wxString());
    fields.Text("AddInSettingsName", &TailOptionSettings::addInSettingsName, wxString());
    fields.Int("PresetChoiceFlag", &TailOptionSettings::presetChoiceFlag, 1);
    fields.Int("SizeOption1223", &TailOptionSettings::sizeOption1223, 0);
    fields.Int("SizeOption1224", &TailOptionSettings::sizeOption1224, 0);
    // On by default although AddInSettingsName is empty by default, so readers of TailSwitch can
    // meet an empty TailPath.
    fields.Int("AddInFileEnabled", &TailOptionSettings::addInFileEnabled, 1);
    fields.Int("FolderOpenFolder", &TailOptionSettings::folderOpenFolder, 0);
    fields.Int("FolderBuildPackage", &TailOptionSettings::folderBuildPackage, 0);
    fields.Int("FolderAddInKind1", &TailOptionSettings::folderAddInKind1, 0);
    fields.Int("FolderAddInKind2", &TailOptionSettings::folderAddInKind2, 1);
    fields.Int("EmailOpenFolder", &TailOptionSettings::emailOpenFolder, 0);
    fields.Int("LauncherNoFolder", &TailOptionSettings::launcherNoFolder, 0);
    fields.Int("DestinationOpenFolder2", &TailOptionSettings::destinationOpenFolder2, 1);
    fields.Int("DestinationChoiceFolder", &TailOptionSettings::destinationChoiceFolder, 0);
    fields.Int("KeptTemplateId", &TailOptionSettings::keptTemplateId, 0);
    // The stored name differs from the member name here and below; changing the string, unlike
    // renaming the member, would leave values already stored under it unfound. A reset gives -1,
    // not the 0 of the initialiser.
    fields.Int("PlayerTotalWidth", &TailOptionSettings::keptTotalWidth, -1);
    fields.Int("PlayerTotalHeight", &TailOptionSettings::keptTotalHeight, -1);
    fields.Int("PlayerPreviewWidth", &TailOptionSettings::playerPreviewWidth, 0);
    fields.Int("PlayerPreviewHeight", &TailOptionSettings::playerPreviewHeight, 0);
    fields.Int("TailOption36", &TailOptionSettings::option36, 0);
    // Visited after TailOption36 although the member is declared beside destinationChoiceFolder.
    // This position, not the declaration, decides the order in a document.
    fields.Int("DestinationChoiceAddIn", &TailOptionSettings::destinationChoiceAddIn, 0);
    fields.Text("DestinationNote", &TailOptionSettings::destinationNote, wxString());
}

TailOptionSettings& TailOptionSettings::operator=(const TailOptionSettings& other)
{
    // Only the visited fields change, so the target keeps its own runValue, runTextA and runTextB.
    // The copy constructor resets first and then comes here, which leaves those three at zero and
    // empty in a new copy. Self-assignment returns early in CopyGroup.
    CopyGroup(*this, other);
    return *this;
}
