#pragma once
// The companion program's hand-off socket, beside the editor's own; a production of a
// file named from outside tells a running companion that it has ended.
#include <wx/string.h>

wxString CompanionSocketPath();
// True when a companion listened and took the notice; nothing happens without one.
bool NotifyCompanionOfProduction();
