/*
 * Decides by the path's extension alone; the file's content plays no part.
 */
#include "ui/panes/core/ConvertibleFile.h"

#include "platform/files/PathHelpers.h"

bool IsConvertibleFile(const wxString& path)
{
    wxString extension;
    SplitFileTitle(path, nullptr, &extension);
    return extension.CmpNoCase(ConvertibleFileExtension) == 0;
}
