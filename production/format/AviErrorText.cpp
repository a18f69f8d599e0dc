/*
 * Turns AVI error codes into user messages in two steps, code to string id and id to text, with 0
 * standing for no message. The ids must match the string table, and callers have to expect an
 * empty text.
 */
#include "production/format/AviErrorText.h"

#include "platform/avi/AviErrors.h"
#include "resources/StringTable.h"

int AviErrorStringId(HResult code)
{
    switch (code) {
    case kAviErrorClassNotRegistered:
        return 538;
    case kAviErrorUnsupported:
        return 540;
    case kAviErrorBadFormat:
        return 531;
    case kAviErrorMemory:
        return 532;
    case kAviErrorFileRead:
        return 533;
    case kAviErrorFileOpen:
        return 535;
    case kAviErrorNoCompressor:
        return 539;
    default:
        return 0;
    }
}

wxString MapAviError(HResult code)
{
    const int id = AviErrorStringId(code);
    return id ? LoadResourceString(id) : wxString();
}
