/*
 * Words an errno value as a message that names the file.
 */
#include "platform/files/WriteFailureText.h"

#include <cerrno>
#include <cstring>

wxString WriteFailureText(const wxString& path, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return wxString::Format("The disk is full: %s cannot be written.", path);
    // An error of 0 would read as success, so EIO replaces it.
    return wxString::Format("%s cannot be written: %s.", path, wxString::FromUTF8(std::strerror(error ? error : EIO)));
}
