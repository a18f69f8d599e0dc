/*
 * Ties the group's three fields to their stored names and defaults.
 */
#include "document/SmallOptionSettings.h"

#include "document/SettingsFields.h"

SmallOptionSettings::SmallOptionSettings()
{
    ResetGroup(*this);
}

// The options default to 1 here, unlike the zeros in the class.
void SmallOptionSettings::Visit(SettingsArchive& archive, const SmallOptionSettings* source)
{
    SettingsFields<SmallOptionSettings> fields(archive, *this, source);
    fields.Text("SettingsBlockText", &SmallOptionSettings::settingsBlockText, wxString());
    fields.Int("Option2", &SmallOptionSettings::option2, 1);
    fields.Int("Option3", &SmallOptionSettings::option3, 1);
}
