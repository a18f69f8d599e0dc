#pragma once
// The second start's end of the hand-off: sends one packet to the running instance
// and waits for its answer.
#include <chrono>

#include <wx/string.h>

#include "platform/handoff/CopyDataPacket.h"

enum class HandOffResult {
    NoInstance, // nothing listens: this process is the only instance
    Taken,
    Refused,    // the instance answered that it did not take the packet
    Failed,     // the instance did not answer in time, or is not this user's
};

HandOffResult SendHandOff(const wxString& socketPath, const CopyDataPacket& packet,
                          std::chrono::milliseconds timeout = std::chrono::seconds(5));
// Whether an instance answers on socketPath.
bool IsInstanceRunning(const wxString& socketPath);
