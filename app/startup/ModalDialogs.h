#pragma once
// Whether one of the program's modal dialogs is open (the welcome dialog excepted: it
// hands projects over itself), so that a hand-off or a drop must wait.

// Starts counting the modal dialogs as they open and close, message boxes and file
// dialogs that the toolkit shows natively included; called once the main window
// exists, before any dialog opens.
void WatchModalDialogs();
bool IsModalDialogOpen();
