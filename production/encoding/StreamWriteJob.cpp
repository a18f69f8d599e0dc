/*
 * Builds one SWF player movie for each pair of source and output. The files, description and
 * pictures are set first; Run then hands the pairs to WriteMovie in order and ends at the first
 * failure, with the reason in m_failure. Movies finished before that are not removed. A stop also
 * makes Run return false, but leaves the failure text empty, which tells the two apart.
 */
#include "production/encoding/StreamWriteJob.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/PictureFile.h"
#include "platform/media/probe/MediaProbe.h"
#include "production/session/ProductionFiles.h"
#include "production/session/ProductionIds.h"
#include "production/format/MemoryBitStream.h"
#include "production/format/SwfCompression.h"
#include "production/format/SwfPlayerWriter.h"
#include "resources/StringTable.h"

namespace {

// The player's configuration: what it plays, at which size, and the production's
// description.
std::string ConfigurationText(const wxString& title, const wxString& videoName, int width, int height, double rate,
                              const std::string& description)
{
    pugi::xml_document document;
    pugi::xml_node player = document.append_child("player");
    player.append_child("title").text().set(title.utf8_string().c_str());
    pugi::xml_node video = player.append_child("video");
    video.append_attribute("file").set_value(videoName.utf8_string().c_str());
    video.append_attribute("width").set_value(width);
    video.append_attribute("height").set_value(height);
    video.append_attribute("rate").set_value(rate);
    // Set as text, so markup inside the description is escaped and reaches the player as one
    // string. An empty description leaves the element out.
    if (!description.empty())
        player.append_child("description").text().set(description.c_str());
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

// The stage size in pixels from a movie's frame rectangle (after the 8-byte header).
bool StageSize(const SwfMovie& movie, int* width, int* height)
{
    try {
        MemoryBitStream stream(movie.bytes);
        stream.Seek(SwfMovie::kHeaderBytes);
        // Five bits give the width of the four signed fields that follow: left, right, top and
        // bottom, in twentieths of a pixel. With 15-bit fields, 0 and 12800 give a width of 640
        // pixels.
        const int bits = static_cast<int>(stream.ReadBits(5));
        int32_t values[4] = {};
        for (int32_t& value : values) {
            value = static_cast<int32_t>(stream.ReadBits(bits));
            // A set top bit marks a negative value: in a 5-bit field, 31 becomes 31 - 32 = -1.
            if (bits > 0 && bits < 32 && (value & (1 << (bits - 1))))
                value -= 1 << bits; // signed
        }
        *width = (values[1] - values[0]) / 20;
        *height = (values[3] - values[2]) / 20;
        // An empty or inverted rectangle counts as unreadable, just as a stream error does.
        return *width > 0 && *height > 0;
    } catch (const SwfStreamError&) {
        return false;
    }
}

// The player pictures: where the settings keep each path, whether it is wanted, and
// the character id its asset takes.
struct PictureSlot {
    // A reference, not a copy: a slot must not outlive the settings it was built from.
    const wxString& path;
    bool wanted;
    uint16_t characterId;
};

} // namespace

// Pictures are appended to m_images, so a second call on the same job adds them again, and those
// read before a failure stay in the list. The failure text has to be fetched before Run, which
// clears it.
bool StreamWriteJob::AddImageAssets(const ProductionSettings& settings)
{
    const wxString none = LoadResourceString(IDS_PICTURE_NONE);
    const PictureSlot slots[] = {
        {settings.output.picture2260, true, 0xFFF0},
        {settings.output.picture1952, true, 0xFFF3},
        {settings.output.chapterPictureFile, FirstPlayerFlagOn(settings), 0xFFF6},
    };
    for (const PictureSlot& slot : slots) {
        if (!slot.wanted || slot.path.empty() || slot.path == none)
            continue;
        // The path comes with the settings: only a picture file goes into the player.
        std::optional<std::vector<uint8_t>> bytes = ReadPictureFile(slot.path, &m_failure);
        if (!bytes)
            return false;
        m_images.push_back({slot.characterId, std::move(*bytes)});
    }
    return true;
}

bool StreamWriteJob::SetFiles(uint32_t outputType, const std::vector<wxString>& sources,
                              const std::vector<wxString>& outputs)
{
    // The lists are stored even when their lengths differ; Run then goes only as far as the
    // shorter one.
    m_type = outputType;
    m_sources = sources;
    m_outputs = outputs;
    return m_sources.size() == m_outputs.size();
}

wxString StreamWriteJob::MoviePath(const wxString& output) const
{
    if (m_type == 8)
        return output;
    wxString folder, title;
    // No separator is added when the parts are joined, so the folder has to come back with its
    // trailing one: out/clip.mp4 becomes out/clip.swf.
    SplitFolderAndName(output, &folder, nullptr);
    SplitFileTitle(output, &title, nullptr);
    return folder + title + ".swf";
}

bool StreamWriteJob::WriteMovie(const wxString& source, const wxString& output)
{
    const wxString moviePath = MoviePath(output);
    wxString title, videoName;
    SplitFileTitle(moviePath, &title, nullptr);
    SwfPlayerMovie movie;
    std::optional<SwfMovie> own;
    // The video the player shows: its own movie for type 8, else the output video.
    if (m_type == 8) {
        own = LoadSwfFile(source);
        if (!own || !StageSize(*own, &movie.width, &movie.height)) {
            m_failure = wxString::Format("%s is not a readable movie.", source);
            return false;
        }
        // Only a pointer is stored, so own is declared outside this branch and lives until
        // WriteSwfPlayer has used it.
        movie.ownMovie = &*own;
        // The SWF header keeps the rate as 8.8 fixed point: 6400 / 256 is 25 frames per second.
        movie.frameRate = own->frameRate / 256.0;
    } else {
        // The size and rate come from the finished output video, which must therefore already be
        // in place under its final name.
        MediaProbe probe;
        if (Failed(probe.Open(output))) {
            m_failure = probe.ErrorText();
            return false;
        }
        movie.width = probe.Facts().width;
        movie.height = probe.Facts().height;
        movie.frameRate = probe.Facts().frameRate;
        // Only the file name goes into the movie, without the folder, so the movie and its video
        // have to stay side by side.
        SplitFolderAndName(output, nullptr, &videoName);
        movie.videoName = videoName.utf8_string();
    }
    movie.configuration =
        ConfigurationText(title, videoName, movie.width, movie.height, movie.frameRate, m_description);
    movie.images = m_images;
    const std::vector<uint8_t> bytes = WriteSwfPlayer(movie);
    const HResult written = WriteBeside(moviePath, [&](const wxString& temporary) {
        std::ofstream file(ToFsPath(temporary), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Closing before the check flushes the buffered bytes, so that a late write error such as
        // a full disk shows in the stream state. It also releases the file before CompressSwfFile
        // opens it by name.
        file.close();
        if (!file)
            return E_FAIL;
        // Large movies stay uncompressed: compressing works on the whole file in memory.
        return bytes.size() < kCompressBelowBytes ? CompressSwfFile(temporary) : S_OK;
    });
    if (Failed(written)) {
        m_failure = wxString::Format("%s could not be written.", moviePath);
        return false;
    }
    return true;
}

bool StreamWriteJob::Run()
{
    m_failure.clear();
    for (size_t i = 0; i < m_sources.size() && i < m_outputs.size(); ++i) {
        // Asked between movies only; a movie already begun is completed first.
        if (stopped && stopped())
            return false;
        if (!WriteMovie(m_sources[i], m_outputs[i]))
            return false;
        // Counts finished movies: three sources report 33, 66 and 100.
        if (progress)
            progress(static_cast<int>((i + 1) * 100 / m_sources.size()));
    }
    return true;
}
