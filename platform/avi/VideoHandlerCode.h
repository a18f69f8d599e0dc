#pragma once
// The handler code an AVI file's first video stream header ("strh" of type "vids")
// names: the compressor that wrote the stream, which may differ from the tag of its
// bitstream.
#include <cstdint>

#include <wx/string.h>

// False when the file cannot be read as an AVI file or has no video stream header.
bool GetVideoHandlerCode(const wxString& path, uint32_t* handler);
