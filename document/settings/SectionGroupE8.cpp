#include "document/settings/SectionGroupE8.h"

#include "document/settings/SettingsFields.h"

SectionGroupE8::SectionGroupE8()
{
    ResetGroup(*this);
}

void SectionGroupE8::Visit(SettingsArchive& archive, const SectionGroupE8* source)
{
    SettingsFields<SectionGroupE8> fields(archive, *this, source);
    fields.Int("StreamRateMode", &SectionGroupE8::streamRateMode, 1);
    fields.Int("StreamBitRate", &SectionGroupE8::streamBitRate, 524288);
    fields.Int("StreamQuality", &SectionGroupE8::streamQuality, 75);
    fields.Int("Value2466", &SectionGroupE8::value2466, 5);
    fields.Int("Type14AudioRow", &SectionGroupE8::type14AudioRow, 5);
    fields.Int("Option366", &SectionGroupE8::option366, 0);
    fields.Int("Option368", &SectionGroupE8::option368, 0);
    fields.Int("Option1916", &SectionGroupE8::option1916, 1);
    fields.Int("Option1917", &SectionGroupE8::option1917, 1);
    fields.Int("Value370", &SectionGroupE8::value370, 2);
    fields.Int("Option1918", &SectionGroupE8::option1918, 0);
    fields.Int("StreamOption1919", &SectionGroupE8::option1919, 1);
}
