// Hand-off packets come from another process: every byte string must be refused or
// read within its bounds.
#include <cstddef>
#include <cstdint>

#include "platform/handoff/CopyDataPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto packet = CopyDataPacket::Parse({data, size});
    if (!packet)
        return 0;
    if (const auto record = packet->GetRecord())
        (void)HandOffRecord::PathFits(record->path);
    (void)packet->GetText();
    return 0;
}
