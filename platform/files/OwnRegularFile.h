#pragma once
// Opening a file that others could have put in one's place: only a regular file of
// this user's own is read, a link at the end of the path is not followed and a pipe
// is not waited on.
#include <sys/stat.h>

#include <wx/string.h>

// The descriptor (read only, close-on-exec) with the file's status in info, or -1
// with errno saying why (ELOOP for a link, EPERM for a file that is not one's own or
// not a regular file).
int OpenOwnRegularFile(const wxString& path, struct stat* info);
