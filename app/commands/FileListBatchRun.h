#pragma once
// Runs the batch of the file-list wizard behind the export progress dialog: the files
// are produced one after another on the dialog's worker, which only posts to the
// windows; the dialog shows each file's progress and state, Cancel ends the batch
// after asking, and the report is shown at the end when the user asked for it.
#include "ui/wizards/filelist/FileListWizard.h"

class FileListBatch;
class PresetList;

// False, without running, when no file holds anything to produce.
bool RunFileListBatch(wxWindow* parent, FileListBatch& batch, PresetList& presets, const wxString& workFolder,
                      const FileListRunRequest& request);
