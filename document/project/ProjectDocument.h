#pragma once
// The open project: its timeline model, media files, chapters and a few project-wide
// values, with the whole-project undo history. Saving writes the project tree through
// a temporary file renamed over the project; opening reads the whole file into a
// fresh model and swaps it in only when everything was read, so a refused or damaged
// file leaves the open project exactly as it was. Lives on the user-interface thread.
#include "document/project/ProjectLoadOptions.h"
#include "document/project/ProjectWriteOptions.h"
#include "document/project/UndoSnapshot.h"
#include "model/markers/ChapterEntry.h"
#include "platform/base/HResult.h"
#include "ui/toolkit/core/SortedListEntry.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <wx/string.h>

class MarkupFileReader;
class MediaNameMap;
class ProductionSettings;
class ProjectDocumentListener;
class ProjectSettingsHost;
class TimelineModel;

class ProjectDocument {
public:
    ProjectDocument();
    virtual ~ProjectDocument();
    ProjectDocument(const ProjectDocument&) = delete;
    ProjectDocument& operator=(const ProjectDocument&) = delete;

    TimelineModel* GetModel() const { return m_model.get(); }
    void SetFileList(const std::vector<wxString>& files) { m_fileList = files; }
    const std::vector<wxString>& GetFileList() const { return m_fileList; }
    bool GetMediaFiles(std::vector<wxString>* out) const;
    bool HasContent() const;
    wxString GetStoredWorkingCopyPath() const { return m_storedWorkingCopyPath; }
    std::vector<ChapterEntry>& Chapters() { return m_chapters; }
    // The project's notes, kept with the project file.
    std::vector<SortedListEntry>& Notes() { return m_notes; }
    float GetSavedVersion() const { return m_savedVersion; }
    float GetFileVersion() const { return m_fileVersion; }
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }
    void SetSingleMedia(bool flag, const wxString& path)
    {
        m_singleMedia = flag;
        m_singleMediaPath = path;
    }
    bool IsSingleMedia() const { return m_singleMedia; }
    const wxString& GetSingleMediaPath() const { return m_singleMediaPath; }
    // How the project's second video is combined with the main one (0: inside the
    // main picture, 1: apart) once the user answered; kept with the project, so that
    // the question comes once per project.
    std::optional<int> GetSecondVideoChoice() const { return m_secondVideoChoice; }
    void SetSecondVideoChoice(int choice) { m_secondVideoChoice = choice; }
    // Set by the main frame right after construction; either may be null.
    void SetOwnerListener(ProjectDocumentListener* listener) { m_ownerListener = listener; }
    void SetSettingsHost(ProjectSettingsHost* host) { m_settingsHost = host; }
    // Every as-is item takes its frame size from its media again.
    void RefreshItemFrameSizes();
    // Makes the document a new, empty project: a fresh model, no media list, chapters,
    // undo history or single media file, and nothing unsaved.
    void StartNew();

    // ----- Project file -----
    // Replaces out with the project tree; false when a section writer failed.
    bool WriteTree(MarkupDocument* out, const ProjectWriteOptions& options = {});
    // 0 on success; E_FAIL (the open project untouched, error saying why when it is
    // not the version message already shown) for a refused or incomplete tree.
    HResult LoadFromTree(MarkupDocument tree, ProductionSettings* settings, const ProjectLoadOptions& options,
                         wxString* error = nullptr);
    // Hands the timeline layout read with the last opened project to the settings host,
    // once the panes show that project; a project saved without one leaves the rows as
    // they are.
    void RestorePaneState();
    // False (after the message) for a missing version or one this program cannot read.
    bool CheckFileVersion(const MarkupDocument& tree, float* version) const;
    // Loads the project file at path; the options' project path is path itself.
    bool OpenFile(const wxString& path, ProductionSettings* settings, ProjectLoadOptions options);
    // Writes the project to path (the project extension added when missing). False,
    // after telling the user, when it could not be written; the file on disk is then
    // the one saved before.
    bool SaveToFile(wxString path, bool fullPaths, MediaNameMap* nameMap, bool writeAllMedia, bool useSnapshotTree);
    // Takes the media listed as changed since the project was saved out of the timeline
    // and puts their files in again, telling the user of each (files of earlier
    // versions are only named). element may be null; always true.
    bool RefreshChangedMedia(float version, int queueReflow, const MarkupDocument* element);
    // After a project of an earlier version was loaded: tells the owner of every
    // main-video item with a media segment while stream 1 follows the main video.
    void NotifySegmentType4(TimelineModel* model);

    // ----- Undo history -----
    void PushUndoSnapshot(UndoSnapshot* record, const wxString& description, bool markModified,
                          bool includeRendererRecords);
    bool SetViewState(const UndoSnapshot& view, const wxString& description, bool includeRendererRecords);
    void CommitPendingSnapshot();
    // Drops the pending step without recording it.
    void DiscardPendingSnapshot();
    bool TrimHistory(int position);
    void ClearHistory();
    void GetUndoNames(std::vector<wxString>* out) const;
    void GetRedoNames(std::vector<wxString>* out) const;
    // The restored snapshot's active pane, or 0 when nothing was restored.
    int RestoreSnapshot(int index, ProductionSettings* settings, MarkupDocument* layoutOut,
                        UndoSnapshot* currentState, int64_t* selectionStart, int64_t* selectionEnd,
                        int64_t* visibleSpan, int64_t* scrollPosition);
    int GetHistoryPosition() const { return m_position; }
    size_t GetHistorySize() const { return m_history.size(); }

private:
    struct LoadedProject;
    // Runs read (the parse and the building of the new model), on this thread or
    // another; false when the user stopped it, and the read project is then dropped.
    using ReadRunner = std::function<bool(const std::function<void()>& read)>;
    // LoadFromTree with the reading run by runRead; S_FALSE when the user stopped it.
    HResult LoadWith(MarkupDocument tree, ProductionSettings* settings, const ProjectLoadOptions& options,
                     wxString* error, const ReadRunner& runRead);
    // Tells the user why the file at path cannot be opened as a project, from what its
    // reader found there.
    void TellWhyNotOpened(const wxString& path, const MarkupFileReader& file) const;
    HResult ReadTree(const MarkupDocument& tree, ProductionSettings* settings, bool fullLoad,
                     const wxString& projectPath, float version, LoadedProject& loaded, wxString* error);
    bool ReadMediaList(const MarkupDocument& list, LoadedProject& loaded, const wxString& projectPath,
                       wxString* error);
    void WriteMediaList(MarkupDocument& out, bool fullPaths, MediaNameMap* nameMap, bool writeAllMedia) const;
    void WriteDimensions(MarkupDocument& tree);
    void WriteProperties(MarkupDocument& tree) const;
    bool IsFileUsed(const wxString& path) const;

    bool m_modified = false;
    bool m_historyChanged = false;
    std::vector<wxString> m_fileList;
    std::vector<UndoSnapshot> m_history;
    int m_position = 0;
    UndoSnapshot m_pending;
    // Held while a tree is written and while a loaded project is swapped in; never
    // while the user is asked something, so that the auto-save cannot wait on a dialog.
    mutable std::mutex m_lock;
    float m_savedVersion;
    std::vector<ChapterEntry> m_chapters;
    std::vector<SortedListEntry> m_notes;
    std::optional<MarkupDocument> m_paneLayout;
    int m_previewOption = 1;
    bool m_previewOptionPresent = false;
    std::optional<int> m_secondVideoChoice;
    wxString m_storedWorkingCopyPath;
    float m_fileVersion = 0.0f;
    bool m_singleMedia = false;
    wxString m_singleMediaPath;
    ProjectDocumentListener* m_ownerListener = nullptr;
    ProjectSettingsHost* m_settingsHost = nullptr;
    std::unique_ptr<TimelineModel> m_model;
};
