#pragma once
// The record file of an overlay object's style as the object editor keeps it (its
// definition file, document/assets/StyleFiles.h), in the object folder or the default media
// folder. The package reader only needs to know whether such a file is there and
// readable.
#include <wx/string.h>

#include "model/overlays/OverlayObjectRecord.h"

// Names of the record file's element and values; shared by reader and writer.
namespace objectrecordfile {
inline const wxString Record = wxT("objectRecord");
inline const wxString Key = wxT("key");
inline const wxString Name = wxT("name");
} // namespace objectrecordfile

// True when the file at path is an object record file; its key (as written: the name
// of the style's picture) and name are then in record (which may be null). flag is
// reserved and passed as 0.
bool ReadObjectRecordFile(const wxString& path, OverlayObjectRecord* record, int flag);
