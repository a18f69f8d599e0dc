/*
 * Gives the encoder options their stored names and defaults in one list, Visit. The constructor
 * resets the group, because several defaults differ from the zeros in the class, and the copy
 * constructor does the same before it copies.
 */
#include "document/settings/EncoderDllSettings.h"

#include "document/settings/SettingsFields.h"

EncoderDllSettings::EncoderDllSettings()
{
    ResetGroup(*this);
}

void EncoderDllSettings::Visit(SettingsArchive& archive, const EncoderDllSettings* source)
{
    SettingsFields<EncoderDllSettings> fields(archive, *this, source);
    fields.Word("EncoderMultiRate", &EncoderDllSettings::encoderMultiRate, 1);
    fields.Word("EncoderAudioChoice", &EncoderDllSettings::encoderAudioChoice, 0);
    fields.Word("EncoderVideoChoice", &EncoderDllSettings::encoderVideoChoice, 2);
    fields.Int("EncoderOption335", &EncoderDllSettings::encoderOption335, 1);
    fields.Int("EncoderOption336", &EncoderDllSettings::encoderOption336, 1);
    fields.Flags("EncoderRateSlots", &EncoderDllSettings::encoderRateSlots, 3);
}
