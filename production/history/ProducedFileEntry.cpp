/*
 * Turns the raw numbers of an output file into the texts shown for it, with negative lengths and
 * sizes shown as zero.
 */
#include "production/history/ProducedFileEntry.h"

#include "platform/files/PathHelpers.h"
#include "ui/toolkit/core/FileSizeText.h"

wxString FormatHoursMinutesSeconds(uint64_t milliseconds)
{
    // Hours are not wrapped and parts of a second are dropped: 90,061,999 ms gives 25:01:01.
    return wxString::Format("%llu:%02llu:%02llu", static_cast<unsigned long long>(milliseconds / 3'600'000),
                            static_cast<unsigned long long>(milliseconds / 60'000 % 60),
                            static_cast<unsigned long long>(milliseconds / 1000 % 60));
}

wxString ProducedFileEntry::GetValueText(Value value) const
{
    const auto nonNegative = [](int64_t number) { return static_cast<uint64_t>(number < 0 ? 0 : number); };
    switch (value) {
    case Value::Kind:
        return kind;
    case Value::FileName:
        return GetFileNameOfPath(path);
    case Value::ProducedDuration:
        // From 100 ns units to milliseconds: 650,000,000 / 10,000 is 65,000, shown as 0:01:05.
        return FormatHoursMinutesSeconds(nonNegative(producedDuration) / 10'000);
    case Value::Size:
        return FormatByteSize(nonNegative(size));
    case Value::Elapsed:
        return FormatHoursMinutesSeconds(elapsedMs);
    case Value::EstimatedSize:
        return FormatByteSize(nonNegative(estimatedSize));
    case Value::EstimatedElapsed:
        return FormatHoursMinutesSeconds(estimatedElapsedMs);
    }
    return {};
}
