#pragma once
// Names of the files the frame writes without the production wizard: the frame image
// (named after the project and the preview time) and the quick export. Both offer
// fixed file types by filter index (1-based); a name typed without one of them gets
// the extension of the chosen type.
#include <cstdint>
#include <span>

#include <wx/string.h>

namespace ExportFileNames {

// The picture types (the last is the default) and the export types (the first is).
inline const wxString kPictureExtensions[] = {wxT(".bmp"), wxT(".jpg"), wxT(".tif"), wxT(".png")};
inline const wxString kExportExtensions[] = {wxT(".mp4"), wxT(".avi")};

// The 1-based filter index of extension among extensions (letter case ignored), or
// fallback when it is none of them.
int FilterIndexOf(const wxString& extension, std::span<const wxString> extensions, int fallback);
// path when it ends with one of extensions, else path with the extension of the
// filter index (the last extension for an index outside the list).
wxString WithChosenExtension(const wxString& path, std::span<const wxString> extensions, int filterIndex);
// The extension path ends with, among extensions; empty when none.
wxString ExtensionOf(const wxString& path, std::span<const wxString> extensions);
// The preview time as a file-name part: the time text with every ':' made '_'.
wxString TimeForFileName(int64_t time, double frameRate);

} // namespace ExportFileNames
