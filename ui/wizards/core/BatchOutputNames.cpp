#include "ui/wizards/core/BatchOutputNames.h"

#include "document/output/OutputTypeTable.h"
#include "platform/files/PathHelpers.h"

namespace {

constexpr int kHighestNumber = 100;

wxString WithoutTrailingSeparator(const wxString& folder)
{
    return folder.length() > 1 && folder.EndsWith("/") ? folder.Left(folder.length() - 1) : folder;
}

wxString Numbered(const wxString& text, int number)
{
    return number < 2 ? text : wxString::Format("%s %d", text, number);
}

// The output of title in base folder, numbered; with ownFolder its folder is too.
wxString NumberedOutput(const wxString& base, const wxString& title, const wxString& extension, bool ownFolder,
                        int number)
{
    const wxString folder = ownFolder ? WithTrailingSeparator(base) + Numbered(title, number) : base;
    return WithTrailingSeparator(folder) + Numbered(title, number) + extension;
}

} // namespace

wxString BatchOutputPath(const wxString& folder, const wxString& inputPath, uint32_t outputType, bool ownFolder)
{
    wxString title;
    SplitFileTitle(GetFileNameOfPath(inputPath), &title, nullptr);
    wxString path = WithTrailingSeparator(folder);
    if (ownFolder)
        path = WithTrailingSeparator(path + title);
    return path + title + OutputDottedExtension(outputType);
}

wxString FreeBatchOutputPath(const wxString& path, bool ownFolder, const std::function<bool(const wxString&)>& exists)
{
    wxString folder, name, title, extension;
    SplitFolderAndName(path, &folder, &name);
    SplitFileTitle(name, &title, &extension);
    if (!extension.empty() && !extension.StartsWith("."))
        extension = "." + extension;
    // With its own folder the output's base is the folder that holds that folder.
    wxString base = folder;
    if (ownFolder) {
        wxString parent;
        SplitFolderAndName(WithoutTrailingSeparator(folder), &parent, nullptr);
        base = parent;
    }
    for (;;) {
        for (int number = 1; number <= kHighestNumber; ++number) {
            const wxString candidate = NumberedOutput(base, title, extension, ownFolder, number);
            if (!exists(candidate))
                return candidate;
        }
        // Every number is taken: a new folder beside the output folder, named after
        // it and the title, numbered until one is free.
        wxString outer, outputFolderName;
        SplitFolderAndName(WithoutTrailingSeparator(base), &outer, &outputFolderName);
        wxString fresh;
        for (int number = 1;; ++number) {
            fresh = WithTrailingSeparator(outer) + outputFolderName + " " + Numbered(title, number);
            if (!exists(fresh))
                break;
        }
        base = fresh;
    }
}
