/*
 * Sets a rate record to a whole frame rate and lists its three words for the archive, each with
 * its default and, when a source is given, the source's matching word.
 */
#include "document/settings/CodecSettings.h"

#include <string>

#include "document/settings/SettingsArchive.h"

void CodecSettings::Assign(uint32_t framesPerSecond)
{
    rate = framesPerSecond;
    divisor = 1;
    third = 1;
}

void CodecSettings::Visit(SettingsArchive& archive, const char* prefix, const CodecSettings* source)
{
    const std::string name(prefix);
    archive.VisitWord(name + "Rate", rate, 0, source ? &source->rate : nullptr);
    archive.VisitWord(name + "Divisor", divisor, 1, source ? &source->divisor : nullptr);
    archive.VisitWord(name + "Third", third, 1, source ? &source->third : nullptr);
}
