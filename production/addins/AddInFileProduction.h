#pragma once
// Hands a file produced earlier to a production add-in, as if the add-in finished the
// production that made it: the finishing add-in, or the wizard add-in, which takes only
// files whose titles hold allowed characters and may decline the file before it runs.
// The add-in learns the file, its folder and the files that go with it
// (AddInOutputList.h).
#include <wx/string.h>

#include "production/addins/AddInManager.h"

enum AddInFileKind : int { kFinishingAddInFile = 0, kWizardAddInFile = 1 };

// True when the add-in ran. A title the wizard add-in cannot take and a missing wizard
// add-in are told to the user; a missing finishing add-in and other failures are not.
bool ProduceFileWithAddIn(const wxString& path, int kind, AddInManager::Folders folders);
