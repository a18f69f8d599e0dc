/*
 * Lists sixteen numbered options and one word for the archive, with their defaults; the
 * constructor resets the group.
 */
#include "document/settings/FlagSetSettings.h"

#include <string>

#include "document/settings/SettingsFields.h"

FlagSetSettings::FlagSetSettings()
{
    ResetGroup(*this);
}

void FlagSetSettings::Visit(SettingsArchive& archive, const FlagSetSettings* source)
{
    static constexpr int kDefaults[16] = {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    SettingsFields<FlagSetSettings> fields(archive, *this, source);
    // Stored names count from 1 and the array from 0: flags[2] is "Flag3" and defaults to 1.
    for (size_t i = 0; i < flags.size(); ++i)
        archive.VisitInt("Flag" + std::to_string(i + 1), flags[i], kDefaults[i], source ? &source->flags[i] : nullptr);
    fields.Word("FlagWord", &FlagSetSettings::flagWord, 0);
}
