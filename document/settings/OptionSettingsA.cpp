/*
 * Keeps the frame-export options as one visiting list, in which each call ties a stored name to a
 * member and its reset value, so loading, saving, resetting and copying follow the same order.
 */
#include "document/settings/OptionSettingsA.h"

#include "document/settings/SettingsFields.h"

OptionSettingsA::OptionSettingsA()
{
    ResetGroup(*this);
}

void OptionSettingsA::Visit(SettingsArchive& archive, const OptionSettingsA* source)
{
    // Colour formats are 0 and 2 to 8.
    if (frameExportColourFormat > 8 || frameExportColourFormat == 1)
        frameExportColourFormat = 0;
    SettingsFields<OptionSettingsA> fields(archive, *this, source);
    fields.Unsigned("FrameExportColourFormat", &OptionSettingsA::frameExportColourFormat, 0);
    // The nested rate needs its own source. Without one it must get null, because no member
    // address can be taken through a null record.
    frameExportRate.Visit(archive, "FrameExport", source ? &source->frameExportRate : nullptr);
    fields.Unsigned("FrameExportKeyInterval", &OptionSettingsA::frameExportKeyInterval, 0);
    fields.Int("FrameExportOption347", &OptionSettingsA::frameExportOption347, 1);
    fields.Int("FrameExportOption349", &OptionSettingsA::frameExportOption349, 1);
    fields.Int("FrameExportOption350", &OptionSettingsA::frameExportOption350, 0);
}
