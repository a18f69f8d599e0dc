/*
 * Converts paths between wxString and the bytes the system uses, and builds the file and folder
 * helpers on that. PathBytes and PathFromBytes share one converter, so a name that is not valid
 * UTF-8 survives the way into text and back; ToFsPath carries this into the std::filesystem calls.
 * The splitting helpers work on the text alone and never look at the disk.
 */
#include "platform/files/PathHelpers.h"

#include <filesystem>
#include <system_error>

#include <wx/strconv.h>

namespace {

wxMBConv& PathConverter()
{
    static wxMBConvUTF8 converter(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return converter;
}

} // namespace

std::string PathBytes(const wxString& path)
{
    const wxScopedCharBuffer bytes = path.mb_str(PathConverter());
    // A text that cannot be converted (it was not made from bytes) goes as UTF-8.
    if (bytes.length() == 0 && !path.empty())
        return path.utf8_string();
    return std::string(bytes.data(), bytes.length());
}

wxString PathFromBytes(std::string_view bytes)
{
    return bytes.empty() ? wxString() : wxString(bytes.data(), PathConverter(), bytes.size());
}

void UseBytePathTexts()
{
    wxConvFileName = &PathConverter();
}

std::filesystem::path ToFsPath(const wxString& path)
{
    return std::filesystem::path(PathBytes(path));
}

namespace {

size_t NameStart(const wxString& path)
{
    size_t separator = path.rfind('/');
    return separator == wxString::npos ? 0 : separator + 1;
}

} // namespace

bool FileExists(const wxString& path)
{
    std::error_code error;
    auto status = std::filesystem::status(ToFsPath(path), error);
    // status follows links, so a link to a folder is no file here and a dangling one does not
    // exist.
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool FolderExists(const wxString& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(ToFsPath(path), error);
}

void SplitFileTitle(const wxString& path, wxString* title, wxString* extension)
{
    const wxString name = path.Mid(NameStart(path));
    size_t dot = name.rfind('.');
    // A leading dot starts a name, not an extension: ".profile" is all title, while "a.tar.gz"
    // gives "a.tar" and "gz".
    if (dot == wxString::npos || dot == 0) {
        if (title)
            *title = name;
        if (extension)
            extension->clear();
        return;
    }
    if (title)
        *title = name.Left(dot);
    if (extension)
        *extension = name.Mid(dot + 1);
}

void SplitFolderAndName(const wxString& path, wxString* folder, wxString* name)
{
    // For "/a/b.txt" the name starts at 3, so folder is "/a/" with its slash, and the two parts
    // joined give path again.
    const size_t start = NameStart(path);
    if (folder)
        *folder = path.Left(start);
    if (name)
        *name = path.Mid(start);
}

wxString GetFileNameOfPath(const wxString& path)
{
    return path.Mid(NameStart(path));
}

wxString GetFolderOfPath(const wxString& path)
{
    return path.Left(NameStart(path));
}

bool IsPlainFileName(const wxString& name)
{
    return !name.empty() && name != wxT(".") && name != wxT("..") &&
           name.find_first_of(wxT("/\\")) == wxString::npos && name.find(wxUniChar(0)) == wxString::npos;
}

bool CreateFolderPath(const wxString& path, wxString* error)
{
    if (path.empty()) {
        if (error)
            *error = "no folder was named";
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(ToFsPath(path), code);
    // Success is judged by the folder being there afterwards, so one that already existed or that
    // another process made meanwhile counts.
    if (FolderExists(path))
        return true;
    if (error)
        *error = wxString::FromUTF8(code ? code.message() : std::string("a file of that name is in the way"));
    return false;
}

wxString WithTrailingSeparator(const wxString& path)
{
    // An empty path stays empty, since adding a slash would turn it into the root folder.
    if (path.empty() || path.EndsWith("/"))
        return path;
    return path + "/";
}
