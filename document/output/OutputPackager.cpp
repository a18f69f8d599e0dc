/*
 * Brings the finished files of a production from the working folder to the output folder, as an
 * archive, as loose files or as both, depending on the listing kind. The constructor fixes the two
 * folders and the sub-folder prefix; the records in outputs name the files and folders relative to
 * the working folder and must be filled in before Run. Run chains the pack, move and delete steps
 * so that a later step starts only after the earlier ones succeeded. Failures are shown through
 * the UI dispatcher and also returned as false.
 */
#include "document/output/OutputPackager.h"

#include <filesystem>
#include <memory>

#include "document/output/FileNameText.h"
#include "document/package/FileTransfer.h"
#include "document/output/OutputFileNames.h"
#include "document/output/OutputNaming.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/archive/ArchiveApi.h"
#include "platform/archive/ArchiveEntryName.h"
#include "platform/files/PathHelpers.h"
#include "platform/thread/UiDispatcher.h"
#include "resources/AskUser.h"

namespace {

enum : int {
    kStrPackingFailed = 760,
    kStrArchiveMoveFailed = 761,
    kStrWorkingDeleteFailed = 900,
    kStrOutputMoveFailed = 908,
    kStrArchiveError = 194, // code, the library's text
};

// The id is captured by value, so the prompt may appear after Tell has returned. The user's answer
// is not used.
void Tell(int stringId)
{
    GetUiDispatcher().Post([stringId] { AskUser(PromptOk | PromptIconWarning, stringId); });
}

// Lets a unique_ptr destroy the engine on every way out of PackOutputFiles, early returns
// included.
struct EngineDeleter {
    void operator()(ArchiveEngine* engine) const { ArchiveDestroy(engine); }
};

// Compares the files on disk and not the text of the paths, so two spellings of one file or a link
// to it count as the same. If either file cannot be found the answer is false.
bool SameFile(const wxString& a, const wxString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(ToFsPath(a), ToFsPath(b), error) && !error;
}

} // namespace

// An explicit filesFolder wins over the work folder of the settings, and the output folder is the
// last resort. Without settings the working folder and prefix stay empty, which is harmless
// because Run then does nothing.
OutputPackager::OutputPackager(const wxString& outputPath, const ProductionSettings* settings,
                               const wxString& filesFolder)
    : m_outputPath(outputPath), m_settings(settings)
{
    SplitFolderAndName(outputPath, &m_outputFolder, nullptr);
    m_outputFolder = WithTrailingSeparator(m_outputFolder);
    if (settings) {
        // Without a working folder the outputs were made in place: never a name
        // relative to wherever the program runs.
        m_workingFolder = !filesFolder.empty()                   ? WithTrailingSeparator(filesFolder)
                          : settings->general.workFolder.empty() ? m_outputFolder
                                                                 : WithTrailingSeparator(settings->general.workFolder);
        SplitOutputPath(outputPath, nullptr, &m_prefix, settings);
    }
}

wxString OutputPackager::ArchiveName() const
{
    return SetFileExtension(GetFileNameOfPath(m_outputPath), ArchiveExtension);
}

// Gives the names that may exist, not those that do, so callers test each one on disk. Which names
// carry the prefix must match OutputFileSet::AddIndexFiles and the description entry in
// ComputeFiles.
std::vector<wxString> OutputPackager::SupportNames() const
{
    std::vector<wxString> names = {m_prefix + OutputNames::kDescriptionFileName, OutputNames::kFirstIndexName,
                                   m_prefix + OutputNames::kSecondIndexName};
    if (m_settings && IndexFileVariant(*m_settings) == 1) {
        for (const char* name : OutputNames::kVariantIndexNames)
            names.push_back(name);
    } else {
        for (const char* name : OutputNames::kFurtherIndexNames)
            names.push_back(m_prefix + name);
    }
    return names;
}

wxString OutputPackager::WorkingPath(const wxString& name) const { return m_workingFolder + name; }
wxString OutputPackager::OutputFolderPath(const wxString& name) const { return m_outputFolder + name; }

// Without settings, or with a listing kind other than 0 to 2, there is nothing to do and that
// counts as success.
bool OutputPackager::Run()
{
    if (!m_settings)
        return true;
    // Passes ok through so that steps can be joined with &&: the first failure is told and the
    // steps after it are not run.
    const auto step = [](bool ok, int failureId) {
        if (!ok)
            Tell(failureId);
        return ok;
    };
    switch (ListingKind(*m_settings)) {
    case 0:
        // The working files are deleted only once the archive has reached the output folder, so a
        // failed pack or move leaves them in place.
        return step(PackOutputFiles(), kStrPackingFailed) && step(MoveArchiveToOutput(), kStrArchiveMoveFailed) &&
               step(DeleteWorkingFiles(), kStrWorkingDeleteFailed);
    case 1:
        return step(MoveOutputFiles(), kStrOutputMoveFailed);
    case 2:
        // Packing has to come before the loose files are moved, because the archive is built from
        // the working folder.
        return step(PackOutputFiles(), kStrPackingFailed) && step(MoveArchiveToOutput(), kStrArchiveMoveFailed) &&
               step(MoveOutputFiles(), kStrOutputMoveFailed);
    default:
        return true;
    }
}

// Record names are passed on unchecked; PackOutputFiles tests for itself that the main files
// exist.
void OutputPackager::CollectOutputFiles(std::vector<wxString>* files) const
{
    for (const OutputDescriptionRecord& record : outputs) {
        files->push_back(record.mainFile);
        files->insert(files->end(), record.furtherFiles.begin(), record.furtherFiles.end());
    }
    // The description and index files are written only for some outputs.
    for (const wxString& name : SupportNames())
        if (FileExists(WorkingPath(name)))
            files->push_back(name);
}

bool OutputPackager::PackOutputFiles()
{
    std::unique_ptr<ArchiveEngine, EngineDeleter> engine(ArchiveCreate(ArchiveEngine::ZipEngineName));
    if (!engine)
        return false;
    const wxString archivePath = WorkingPath(ArchiveName());
    ArchiveSetPath(engine.get(), archivePath);
    // Removes an archive left under this name by an earlier run, so that packing starts without
    // it.
    RemoveFileIfPresent(archivePath);
    ArchiveSetOptionFlag(engine.get(), 1);
    // The files are added by names relative to the working folder, so the engine has to know that
    // folder.
    ArchiveSetBaseFolder(engine.get(), m_workingFolder);
    ArchiveSetOptionText(engine.get(), m_workingFolder);

    std::vector<wxString> files;
    CollectOutputFiles(&files);
    // An output that is not there leaves nothing worth an archive: that is told, not an
    // empty archive made.
    wxString missing;
    // Collects every missing main file first, so the user sees them all in one message.
    for (const OutputDescriptionRecord& record : outputs)
        if (!FileExists(WorkingPath(record.mainFile)))
            missing += (missing.empty() ? "" : ", ") + WorkingPath(record.mainFile);
    // A production without any records is refused in the same way, with an empty list of names.
    if (outputs.empty() || !missing.empty()) {
        GetUiDispatcher().Post([missing] {
            AskUser(PromptOk | PromptIconWarning, kStrArchiveError, static_cast<int>(ArchiveSourceUnreadable), missing);
        });
        return false;
    }
    wxString descriptionCopy;
    for (const wxString& name : files) {
        // Only names inside the working folder go into the archive.
        if (!IsSafeArchiveEntryName(name))
            continue;
        // The entry name is also the path below the base folder, so storing the description under
        // its bare name needs a copy at the top of the working folder. That copy is removed again
        // after packing.
        if (GetFileNameOfPath(name) == OutputNames::kDescriptionFileName && !m_prefix.empty()) {
            // Stored at the top level under its bare name.
            descriptionCopy = WorkingPath(OutputNames::kDescriptionFileName);
            std::error_code error;
            if (!SameFile(WorkingPath(name), descriptionCopy))
                std::filesystem::copy_file(ToFsPath(WorkingPath(name)), ToFsPath(descriptionCopy),
                                           std::filesystem::copy_options::overwrite_existing, error);
            ArchiveAddFile(engine.get(), OutputNames::kDescriptionFileName);
        } else {
            ArchiveAddFile(engine.get(), name);
        }
    }
    const int code = ArchivePack(engine.get());
    bool packed = IsArchiveSuccess(code);
    // A cancelled pack gets no archive error message here, but the result is false all the same.
    if (!packed && code != ArchiveCancelled) {
        // The text is fetched now and captured by value, because the engine is destroyed below and
        // may be gone when the prompt is shown.
        const wxString text = ArchiveGetErrorText(engine.get(), ArchiveErrorOfRun, code);
        GetUiDispatcher().Post([code, text] { AskUser(PromptOk | PromptIconWarning, kStrArchiveError, code, text); });
    }
    // Destroyed before the copy is deleted, so that the engine cannot still be holding that file.
    engine.reset();
    if (!descriptionCopy.empty())
        RemoveFileIfPresent(descriptionCopy);
    return packed;
}

// The name keeps its sub-folder part, so that folder must already exist under the output folder;
// MoveOutputFiles creates it first.
bool OutputPackager::MoveOne(const wxString& name) const
{
    const wxString source = WorkingPath(name), target = OutputFolderPath(name);
    if (SameFile(source, target))
        return true; // the working folder is the output folder: the file is in place
    return MoveFileTo(source, target, true);
}

bool OutputPackager::MoveArchiveToOutput()
{
    const wxString source = WorkingPath(ArchiveName());
    const wxString target = SetFileExtension(m_outputPath, ArchiveExtension);
    // When the output was made in place, source and target are one file and there is nothing to
    // move.
    return SameFile(source, target) || MoveFileTo(source, target, true);
}

// Folders go in the order the records give, so a nested folder must come before its parent. One
// that is already gone is skipped, which also covers a folder named by two records, and so is one
// that is itself the output folder.
bool OutputPackager::RemoveWorkingSubFolders() const
{
    bool ok = true;
    for (const OutputDescriptionRecord& record : outputs)
        for (const wxString& folder : record.subFolders) {
            const wxString path = WorkingPath(folder);
            if (!IsSafeArchiveEntryName(folder) || !FolderExists(path) || SameFile(path, OutputFolderPath(folder)))
                continue;
            // Only an emptied folder goes; anything left in it stays with it.
            std::error_code error;
            std::filesystem::remove(ToFsPath(path), error);
            // Removing a folder that still holds files fails and sets error, so leftovers make the
            // result false.
            ok = ok && !error;
        }
    return ok;
}

bool OutputPackager::MoveOutputFiles()
{
    bool ok = true;
    for (const OutputDescriptionRecord& record : outputs) {
        const wxString mainName = GetFileNameOfPath(record.mainFile);
        // Here and below the move stands before && ok, so one failure does not stop the remaining
        // files from being moved. A file that is not there is passed over and does not count as a
        // failure.
        if (IsPlainFileName(mainName) && FileExists(WorkingPath(mainName)))
            ok = MoveOne(mainName) && ok;
        // The target folders have to exist before the further files are moved into them.
        for (const wxString& folder : record.subFolders)
            if (IsSafeArchiveEntryName(folder))
                ok = CreateFolderPath(OutputFolderPath(folder)) && ok;
        for (const wxString& name : record.furtherFiles)
            if (IsSafeArchiveEntryName(name) && FileExists(WorkingPath(name)))
                ok = MoveOne(name) && ok;
    }
    // The description and index files are written only for some outputs: one that is
    // not there is nothing to move.
    for (const wxString& name : SupportNames())
        if (FileExists(WorkingPath(name)))
            ok = MoveOne(name) && ok;
    // Comes after all moves, since only emptied folders can be removed, and stands first so that
    // it runs even when a move has failed.
    return RemoveWorkingSubFolders() && ok;
}

// Used when only the archive is delivered. The archive stays as long as no record names it, since
// just the recorded files and the support files are deleted.
bool OutputPackager::DeleteWorkingFiles()
{
    bool ok = true;
    const auto remove = [&](const wxString& name) {
        if (!IsSafeArchiveEntryName(name))
            return; // not a name of this production's files
        std::error_code error;
        // The call returns false for a file that does not exist, so a recorded file that is
        // missing, or named twice, makes the result false. Support files are optional and
        // therefore tested before the call.
        ok = std::filesystem::remove(ToFsPath(WorkingPath(name)), error) && ok;
    };
    for (const OutputDescriptionRecord& record : outputs) {
        remove(GetFileNameOfPath(record.mainFile));
        for (const wxString& name : record.furtherFiles)
            remove(name);
    }
    for (const wxString& name : SupportNames())
        if (FileExists(WorkingPath(name)))
            remove(name);
    return RemoveWorkingSubFolders() && ok;
}
