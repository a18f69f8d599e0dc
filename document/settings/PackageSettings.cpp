/*
 * Lists the packaged player's encoding values with their stored names and defaults, in one
 * sequence that the constructor's reset, copying and the archive share.
 */
#include "document/settings/PackageSettings.h"

#include "document/settings/SettingsFields.h"

PackageSettings::PackageSettings()
{
    ResetGroup(*this);
}

void PackageSettings::Visit(SettingsArchive& archive, const PackageSettings* source)
{
    SettingsFields<PackageSettings> fields(archive, *this, source);
    fields.Int("RateMode", &PackageSettings::rateMode, 0);
    fields.Int("BitRate", &PackageSettings::bitRate, 300000);
    fields.Int("Quality", &PackageSettings::quality, 75);
    fields.Int("Value2007", &PackageSettings::value2007, 100);
    // The row ending in 1 is stored before the row ending in 0, and the two flags at the end keep
    // that order. Both rows start with the same pair, 22050 and 64.
    fields.Int("AudioRowA1", &PackageSettings::audioRowA1, 22050);
    fields.Int("AudioRowB1", &PackageSettings::audioRowB1, 64);
    fields.Int("AudioRowA0", &PackageSettings::audioRowA0, 22050);
    fields.Int("AudioRowB0", &PackageSettings::audioRowB0, 64);
    fields.Int("AudioListChoice", &PackageSettings::audioListChoice, 0);
    fields.Int("AudioRowFlag1", &PackageSettings::audioRowFlag1, 0);
    fields.Int("AudioRowFlag0", &PackageSettings::audioRowFlag0, 0);
}
