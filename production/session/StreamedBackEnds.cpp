/*
 * Turns one production entry into a routine that runs later. MakeRoutine captures the files and
 * choices; the routine then builds its job, connects it to the task list, runs it and returns 0
 * for success or 1 for failure. Kinds whose files are already written just move them into place. A
 * failing job goes through ReportFailure, which keeps the text under the mutex and posts a
 * message. The routines hold references to the list, and the job ones also to this object, so both
 * must outlive them.
 */
#include "production/session/StreamedBackEnds.h"

#include <fstream>

#include "document/output/FileNameText.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputTypeTable.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "production/encoding/AviRecompressJob.h"
#include "production/encoding/EncoderDllJob.h"
#include "production/session/ProductionIds.h"
#include "production/encoding/StreamWriteJob.h"
#include "resources/AskUser.h"
#include "ui/toolkit/core/OutputFileMove.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// Hands a job the list's stop flag and progress.
template <typename Job>
void Connect(Job& job, ProgressTaskList& list)
{
    // A job held while the user is asked whether to stop waits in its stop check.
    job.stopped = [&list] {
        // Waiting comes first, so a stop requested during the hold is seen by this same check.
        list.WaitWhileHeld();
        return list.IsStopRequested();
    };
    job.progress = [&list](int percent) { list.SetCurrentPercent(percent); };
}

// Pairs sources and targets by index and ignores a surplus on either side. A missing source is
// skipped without counting as a failure, and one failed move does not keep the later files from
// being moved. The list may be null, which leaves the progress alone.
bool MoveAll(const BackEndFiles& files, ProgressTaskList* list)
{
    bool moved = true;
    for (size_t i = 0; i < files.sources.size() && i < files.targets.size(); ++i) {
        if (FileExists(files.sources[i]))
            moved = MoveOutputFile(files.sources[i], files.targets[i]) && moved;
        // Counts files, not bytes: the second of four sources gives 50 percent, whether or not it
        // existed.
        if (list)
            list->SetCurrentPercent(100.0 * static_cast<double>(i + 1) / static_cast<double>(files.sources.size()));
    }
    return moved;
}

// The note written beside a screen-codec video: the extension after the last dot is
// replaced, whatever its length.
bool WriteRecompressNote(const wxString& target)
{
    wxString name;
    SplitFolderAndName(target, nullptr, &name);
    const wxString text = FormatResourceString(IDS_RECOMPRESS_NOTE, LoadResourceString(IDS_PRODUCTION_INFORMATION), name);
    // Binary mode keeps the text's line ends as they are, and an earlier note of the same name is
    // replaced.
    std::ofstream file(ToFsPath(SetFileExtension(target, OutputNames::kType6NoteExtension)), std::ios::binary | std::ios::trunc);
    const std::string bytes = text.utf8_string();
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

} // namespace

void StreamedBackEnds::ReportFailure(const wxString& text, const ProgressTaskList& list)
{
    if (list.IsStopRequested() || text.empty())
        return; // a stop is not a failure to report
    {
        // The lock covers just the assignment and is released before the message is posted.
        std::lock_guard lock(m_mutex);
        m_failure = text;
    }
    // The text is captured by copy, so the message does not depend on the job that supplied it.
    GetUiDispatcher().Post([text] { AskUser(PromptOk | PromptIconWarning, IDS_BACK_END_FAILED, text); });
}

wxString StreamedBackEnds::FailureText() const
{
    // Held until the returned copy is made. A later success does not clear the text.
    std::lock_guard lock(m_mutex);
    return m_failure;
}

// The result is an empty routine for a re-compression without settings and for a kind the switch
// does not handle.
ProductionBackEnds::Routine StreamedBackEnds::MakeRoutine(BackEndKind kind, const BackEndFiles& files,
                                                         const ProductionSettings* settings, ProgressTaskList& list)
{
    switch (kind) {
    case BackEndKind::Movie:
    case BackEndKind::ExtraMpeg4:
    case BackEndKind::FrameExport:
        return [files, &list]() -> unsigned { return MoveAll(files, &list) ? 0 : 1; };
    case BackEndKind::EncoderLibrary: {
        // The bit-rate profiles the user chose for each stream (index 4 turns it off).
        const EncoderDllSettings encoder = settings ? settings->encoderDll : EncoderDllSettings();
        // These are copied now, so the routine does not read the settings when it runs. Without
        // settings the default choices apply and two-pass is off.
        const int audioSelection = static_cast<int>(encoder.encoderAudioChoice);
        const int videoSelection = static_cast<int>(encoder.encoderVideoChoice);
        const bool twoPass = settings && EncoderTwoPassOn(*settings);
        return [this, files, audioSelection, videoSelection, twoPass, &list]() -> unsigned {
            EncoderDllJob job;
            Connect(job, list);
            job.twoPass = twoPass;
            const bool ok =
                job.Configure(files.sources, files.targets, audioSelection, videoSelection, false, false) && job.Run();
            if (!ok)
                ReportFailure(job.FailureText(), list);
            return ok ? 0 : 1;
        };
    }
    case BackEndKind::Recompress: {
        if (!settings)
            return {};
        const ScreenCodecSettings codec = settings->screenCodec;
        return [this, files, codec, &list]() -> unsigned {
            AviRecompressJob job;
            Connect(job, list);
            // The move gets no list, so it does not run the percent through again after the job's
            // own progress.
            bool ok = job.SetFiles(files.sources, codec) && job.Run();
            // The re-compressed files take the targets' places, each with its note.
            ok = ok && MoveAll(files, nullptr);
            for (size_t i = 0; ok && i < files.targets.size(); ++i)
                ok = WriteRecompressNote(files.targets[i]);
            // When the move or a note fails, the job may have no text; the first target's name
            // then stands in, because ReportFailure drops an empty text.
            if (!ok)
                ReportFailure(job.FailureText().empty() ? files.targets.front() : job.FailureText(), list);
            return ok ? 0 : 1;
        };
    }
    case BackEndKind::PlayerStream: {
        // The type is read now, but the settings pointer is used again when the routine runs, so
        // the settings must still exist then. The other kinds copy what they need.
        const uint32_t type = settings ? OutputTypeOf(*settings) : 8;
        return [this, files, type, settings, &list]() -> unsigned {
            StreamWriteJob job;
            Connect(job, list);
            job.SetDescription(files.description);
            // Each step runs only if the one before succeeded; without settings the image assets
            // are left out.
            const bool ok = job.SetFiles(type, files.sources, files.targets) &&
                            (!settings || job.AddImageAssets(*settings)) && job.Run();
            if (!ok)
                ReportFailure(job.FailureText(), list);
            return ok ? 0 : 1;
        };
    }
    }
    return {};
}
