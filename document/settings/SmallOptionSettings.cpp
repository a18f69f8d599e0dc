/*
 * Supplies the group's reset on construction and the single field list that reset, copy, load and
 * store all run through.
 */
#include "document/settings/SmallOptionSettings.h"

#include "document/settings/SettingsFields.h"

SmallOptionSettings::SmallOptionSettings()
{
    // Replaces the zeros of the member initialisers with the defaults listed in Visit, so option2
    // and option3 start at 1.
    ResetGroup(*this);
}

void SmallOptionSettings::Visit(SettingsArchive& archive, const SmallOptionSettings* source)
{
    SettingsFields<SmallOptionSettings> fields(archive, *this, source);
    fields.Text("SettingsBlockText", &SmallOptionSettings::settingsBlockText, wxString());
    fields.Int("Option2", &SmallOptionSettings::option2, 1);
    fields.Int("Option3", &SmallOptionSettings::option3, 1);
    fields.Text("ProfileName", &SmallOptionSettings::wmProfileName, wxString());
    fields.Int("ProfileFromFile", &SmallOptionSettings::wmProfileFromFile, 0);
    fields.Int("ProfileCustom", &SmallOptionSettings::wmProfileCustom, 0);
}
