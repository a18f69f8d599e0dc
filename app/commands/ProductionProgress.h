#pragma once
// Shows a production the frame runs itself in the program's progress dialog: the
// dialog opens modally over parent, runs the session's tasks and closes at their end.
#include "production/ModelProduction.h"

class wxWindow;

// titleId and statusId: the dialog's title and status line (0 leaves them).
ShowProduction ShowInProgressDialog(wxWindow* parent, int titleId, int statusId);
