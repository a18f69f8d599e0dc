#pragma once
// The second start's side of the single-instance hand-off: the packet that carries
// its command line, and handing it to the running instance.
#include <optional>

#include <wx/string.h>

#include "app/startup/StartupCommandLine.h"
#include "platform/handoff/CopyDataPacket.h"

// The packet for commandLine: an activate packet without a file (the running
// instance shows itself), a text command for a movie of the first output type or a
// recording, an open-file record for anything else. The path is made absolute
// first. Nothing, with the message in error, when the path or text does not fit.
std::optional<CopyDataPacket> BuildHandOffPacket(const StartupCommandLine& commandLine, wxString* error);

enum class HandOffOutcome {
    NoInstance, // start this instance
    HandedOver, // the running instance took the command line; end with success
    Failed,     // the running instance did not take it; message says why
};

HandOffOutcome HandOffToRunningInstance(const StartupCommandLine& commandLine, const wxString& socketPath,
                                        wxString* message);
