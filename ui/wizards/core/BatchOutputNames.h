#pragma once
// Where the file-list batch writes the output of each listed file: in the chosen
// output folder, in a folder named after the file when the user or the file's preset
// asks for one (once, when both do), under the file's title with the extension of the
// preset's output type; and a free name when that one is taken, as the batch never
// writes over a file.
#include <cstdint>
#include <functional>

#include <wx/string.h>

// folder + [title/] + title.extension-of-type.
wxString BatchOutputPath(const wxString& folder, const wxString& inputPath, uint32_t outputType, bool ownFolder);

// path itself when exists says it is free; otherwise the title numbered 2, 3 ... 100
// (and its own folder too, when ownFolder), and past that the same in a new folder
// beside the output folder.
wxString FreeBatchOutputPath(const wxString& path, bool ownFolder,
                             const std::function<bool(const wxString&)>& exists);
