/*
 * Loads the movie, deflates its body in memory and puts the result in place of the original by a
 * rename. LoadSwfFile cuts an uncompressed movie to its header length, so bytes after that are not
 * carried over.
 */
#include "production/format/SwfCompression.h"

#include <cstdio>

#include <wx/filefn.h>
#include <zlib.h>

#include "production/format/SwfMovie.h"

namespace {

bool WriteWhole(const wxString& path, const std::vector<uint8_t>& bytes)
{
    std::FILE* file = std::fopen(path.utf8_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered data may fail only then.
    return std::fclose(file) == 0 && written;
}

} // namespace

HResult CompressSwfFile(const wxString& path)
{
    const std::optional<SwfMovie> movie = LoadSwfFile(path);
    if (!movie)
        return E_FAIL;
    if (movie->compressed)
        return S_FALSE;
    const uLong bodyBytes = static_cast<uLong>(movie->bytes.size() - SwfMovie::kHeaderBytes);
    uLongf packedBytes = compressBound(bodyBytes);
    std::vector<uint8_t> file(SwfMovie::kHeaderBytes + packedBytes);
    if (compress2(file.data() + SwfMovie::kHeaderBytes, &packedBytes, movie->bytes.data() + SwfMovie::kHeaderBytes,
                  bodyBytes, Z_BEST_COMPRESSION) != Z_OK)
        return E_FAIL;
    file.resize(SwfMovie::kHeaderBytes + packedBytes);
    // The length field is copied as it is: in a CWS file it still gives the uncompressed size.
    std::copy_n(movie->bytes.begin(), SwfMovie::kHeaderBytes, file.begin());
    file[0] = 'C';
    const wxString temporary = path + ".part";
    if (!WriteWhole(temporary, file) || !wxRenameFile(temporary, path, true)) {
        wxRemoveFile(temporary);
        return E_FAIL;
    }
    return S_OK;
}
