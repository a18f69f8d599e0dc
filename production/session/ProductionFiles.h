#pragma once
// The file helpers of a production: fresh names for intermediate files, and deleting
// a file the production made.
#include <cstdint>

#include <functional>

#include <wx/string.h>

#include "platform/base/HResult.h"

inline constexpr const char* kRenderTempPrefix = "fwrender";

// The extension of the file the render entry writes for an output type: the output's
// own for the types rendered straight to their final format, "avi" for the types whose
// back end reads the render (3, 6).
wxString IntermediateExtension(uint32_t outputType);
// The folder a production writes its intermediate files into: this user's
// $XDG_CACHE_HOME/framewright/renders/ (made, open to the user alone, when missing),
// from which the intermediates of productions whose process has ended are removed
// first; fallback when that folder cannot be made.
wxString IntermediateFolderOr(const wxString& fallback);
// A path in folder (its trailing separator optional) that no file had: prefix, a
// number and extension. The empty file is created so that no other run takes the name.
wxString MakeTempFilePath(const wxString& folder, const wxString& prefix, const wxString& extension);
// Deletes the file when it exists; true when it is gone.
bool DeleteFileIfExists(const wxString& path);
// Writes a file through a fresh temporary name beside target and renames it onto
// target in one step, so that target is never missing or half-written: write gets the
// temporary path; when it fails the temporary file is removed and target is untouched.
HResult WriteBeside(const wxString& target, const std::function<HResult(const wxString& temporary)>& write);
