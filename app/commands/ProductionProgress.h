#pragma once
// Shows a production the frame runs itself in the program's progress dialog: the
// dialog opens modally over parent, runs the session's tasks and closes at their end.
#include "production/session/ModelProduction.h"

class ProductionBackEnds;
class ProductionSettings;
class TimelineModel;
class wxWindow;

// titleId and statusId: the dialog's title and status line (0 leaves them).
ShowProduction ShowInProgressDialog(wxWindow* parent, int titleId, int statusId);

// Produces the project at once with its own settings (a direct production named name)
// in the progress dialog over parent; true when something was produced.
bool ProduceDirectlyWithProgress(wxWindow* parent, const wxString& name, const ProductionSettings& settings,
                                 TimelineModel* model, ProductionExportJob& job, ProductionBackEnds* backEnds);
