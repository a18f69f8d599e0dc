#pragma once
// The styles of overlay objects on disk: each style is a picture and, beside it, a
// definition file (the object record file) with the same path and the extension
// StyleDefinitionExtension. The definition names its picture by a plain file name in
// its own folder, so a style file can point at nothing outside that folder. The
// program ships styles in its data folder; the user's own go into the user style
// folder. Definition files are outside input: every value is put back in its range.
#include <vector>

#include <wx/string.h>

#include "model/overlays/OverlayObjectRecord.h"

inline const wxString StyleDefinitionExtension = wxT("fwstyle");

// The one rule for a style's definition path: its picture's path with the extension
// (from the last dot of the file name) replaced, or added when there is none.
wxString StyleDefinitionPath(const wxString& key);
// The styles shipped with the program, and the folder the user's own styles go into
// (neither is created here); each ends in a separator.
wxString ShippedStyleFolder();
wxString UserStyleFolder();
// Where the picture of key is found here: key itself when it exists; for a key in a
// style folder of another installation or user, the picture of that name in the
// user's or the shipped style folder; else key.
wxString LocateStylePicture(const wxString& key);

// Reads the definition file; the record's key is the picture it names, in the
// definition's folder. False for a file that is missing, not a definition, or names
// its picture by anything but a plain file name.
bool ReadStyleDefinition(const wxString& definitionPath, OverlayObjectRecord* record);
// Fills record from the definition of the style whose picture is key; false when
// there is none (the record is then unchanged).
bool LoadStyleRecord(OverlayObjectRecord& record, const wxString& key);
// Appends the styles defined in folder, then those in userFolder, each in file-name
// order; a key already in records is not added twice.
void LoadStyleRecords(std::vector<OverlayObjectRecord>& records, const wxString& folder, const wxString& userFolder);
// Writes a new or changed style: the picture at imagePath is copied to the record's
// key (never over another file) unless it is that file already, and the definition is
// written at definitionPath (which must lie in the key's folder); both are written
// whole beside their places and moved there together. False when either failed; a
// picture copied for a definition that failed is removed again.
bool WriteStyle(const wxString& definitionPath, const wxString& imagePath, const OverlayObjectRecord& record);
// Removes what saves killed midway left in folder: their temporary files, and the
// pictures moved into place whose definitions never followed. Loading the styles does
// this for the user's folder.
void RemoveUnfinishedStyles(const wxString& folder);
