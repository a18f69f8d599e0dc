#pragma once
// The sound processing settings as one line of text for project files and undo steps:
// "key=value" pairs separated by semicolons. Reading keeps the defaults of keys that
// are missing or unreadable, so older and newer files both open.
#include <wx/string.h>

#include "platform/media/edit/SoundProcessing.h"

wxString SoundProcessingToText(const SoundProcessing& settings);
SoundProcessing SoundProcessingFromText(const wxString& text);
