#pragma once
// The file helpers of a production: fresh names for intermediate files, and deleting
// a file the production made.
#include <cstdint>

#include <wx/string.h>

inline constexpr const char* kRenderTempPrefix = "fwrender";

// The extension of the file the render entry writes for an output type: the output's
// own for the types rendered straight to their final format (0, 7, 12), else "avi".
wxString IntermediateExtension(uint32_t outputType);
// A path in folder (its trailing separator optional) that no file had: prefix, a
// number and extension. The empty file is created so that no other run takes the name.
wxString MakeTempFilePath(const wxString& folder, const wxString& prefix, const wxString& extension);
// Deletes the file when it exists; true when it is gone.
bool DeleteFileIfExists(const wxString& path);
