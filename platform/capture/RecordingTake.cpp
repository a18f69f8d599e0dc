/*
 * Keeps a note beside a recording, so that a take whose process ended before completing it can be
 * found again. NoteRecordingTake writes the note and ForgetRecordingTake removes it;
 * FindCutOffTakes returns the takes whose note is still there although the process is gone.
 * RepairCutOffTake copies what can be read into a new file and leaves the originals and the note
 * alone, which RemoveCutOffTake deletes.
 */
#include "platform/capture/RecordingTake.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/capture/RecordingFolder.h"
#include "platform/capture/SoundJoin.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "platform/files/ProcessFiles.h"

namespace {

const char* const kNoteExtension = ".take";
constexpr size_t kMaxNoteBytes = 4096;

bool IsSound(const wxString& path)
{
    return path.Lower().EndsWith(".wav");
}

// The note's lines: "process", "file", "sound", "stream" and "start", each with its value.
std::string NoteText(const RecordingTake& take)
{
    std::ostringstream text;
    // File names go in without their folder; the reader adds the folder the note lies in.
    text << "process " << ::getpid() << "\n"
         << "file " << PathBytes(GetFileNameOfPath(take.file)) << "\n"
         << "sound " << PathBytes(GetFileNameOfPath(take.sound)) << "\n"
         << "stream " << take.stream << "\n"
         << "start " << take.start << "\n";
    return text.str();
}

// The take of the note at path when its process has ended; false for a note of a
// recording still running, or one that is damaged or names anything but files beside it.
bool ReadCutOffNote(const std::filesystem::path& path, RecordingTake* take)
{
    // A note that cannot be opened reads as no bytes, so pid stays 0 and the take is refused at
    // the end.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(kMaxNoteBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    std::istringstream lines(bytes);
    const wxString folder = WithTrailingSeparator(PathFromBytes(path.parent_path().string()));
    long pid = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t space = line.find(' ');
        // "stream 1" splits into "stream" and "1"; a line without a space is all key with an empty
        // value. Unknown keys are passed over.
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? std::string() : line.substr(space + 1);
        // A name that is not plain leaves its field empty: without a file the note is refused
        // below, without a sound the take still counts.
        const wxString name = PathFromBytes(value);
        // The number conversions throw on text that is no number or is out of range, which rejects
        // the whole note.
        try {
            if (key == "process")
                pid = std::stol(value);
            else if (key == "file" && IsPlainFileName(name))
                take->file = folder + name;
            else if (key == "sound" && IsPlainFileName(name))
                take->sound = folder + name;
            else if (key == "stream")
                take->stream = std::stoi(value);
            else if (key == "start")
                take->start = std::max<int64_t>(0, std::stoll(value));
        } catch (const std::exception&) {
            return false;
        }
    }
    take->note = PathFromBytes(path.string());
    return pid > 0 && !take->file.empty() && HasProcessEnded(pid);
}

} // namespace

bool NoteRecordingTake(RecordingTake& take)
{
    // "a.wav" gets the note "a.wav.take". The path is set even if the write then fails.
    take.note = take.file + kNoteExtension;
    return AtomicFileWriter::Write(take.note, NoteText(take));
}

void ForgetRecordingTake(const RecordingTake& take)
{
    if (!take.note.empty())
        ::unlink(PathBytes(take.note).c_str());
}

std::vector<RecordingTake> FindCutOffTakes(const wxString& folder)
{
    std::vector<RecordingTake> takes;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(ToFsPath(folder), error)) {
        RecordingTake take;
        if (entry.path().extension() == kNoteExtension && entry.is_regular_file(error) &&
            ReadCutOffNote(entry.path(), &take))
            takes.push_back(std::move(take));
    }
    // Directory order is unspecified. Names from CreateRecordingFile carry the time in seconds, so
    // among those in one folder the older takes come first.
    std::sort(takes.begin(), takes.end(), [](const RecordingTake& a, const RecordingTake& b) { return a.note < b.note; });
    return takes;
}

wxString RepairCutOffTake(const RecordingTake& take, std::string* error)
{
    std::vector<RecordingPart> parts;
    const bool sound = IsSound(take.file);
    if (FileExists(take.file))
        parts.push_back({take.file, sound ? AVMEDIA_TYPE_AUDIO : AVMEDIA_TYPE_VIDEO});
    // Only a video take has its sound in a second file.
    if (!sound && !take.sound.empty() && FileExists(take.sound))
        parts.push_back({take.sound, AVMEDIA_TYPE_AUDIO});
    wxString failure;
    // Made beside the original, and already on disk as an empty file, so it has to be removed
    // again if no attempt succeeds.
    const wxString repaired = CreateRecordingFile(sound ? "wav" : "mkv", &failure, GetFolderOfPath(take.file));
    if (repaired.empty()) {
        *error = failure.utf8_string();
        return {};
    }
    // The picture alone is kept when the sound cannot be read, and the sound alone
    // when the picture cannot.
    std::vector<std::vector<RecordingPart>> attempts = {parts};
    // Two parts make three attempts: both, the picture, the sound. With one part the first attempt
    // is the only one; with none it is empty and skipped.
    if (parts.size() == 2) {
        attempts.push_back({parts[0]});
        attempts.push_back({parts[1]});
    }
    for (const std::vector<RecordingPart>& attempt : attempts)
        if (!attempt.empty() &&
            CopyRecordingParts(attempt, repaired, sound ? "wav" : "matroska", PartEnds::MayBeCut, error))
            return repaired;
    ::unlink(PathBytes(repaired).c_str());
    return {};
}

bool IsCutOffTakeEmpty(const RecordingTake& take)
{
    std::error_code error;
    // A size that cannot be read comes back as the largest value, not 0, so the error check is
    // what makes a missing file count as empty.
    for (const wxString& path : {take.file, take.sound})
        if (!path.empty() && std::filesystem::file_size(ToFsPath(path), error) > 0 && !error)
            return false;
    return true;
}

void RemoveCutOffTake(const RecordingTake& take)
{
    // The note goes last: if this is interrupted, the take can still be found and removed later.
    for (const wxString& path : {take.file, take.sound})
        if (!path.empty())
            ::unlink(PathBytes(path).c_str());
    ForgetRecordingTake(take);
}
