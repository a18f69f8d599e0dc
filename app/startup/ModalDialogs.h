#pragma once
// Whether one of the program's modal dialogs is open (the welcome dialog excepted: it
// hands projects over itself), so that a hand-off or a drop must wait.
bool IsModalDialogOpen();
