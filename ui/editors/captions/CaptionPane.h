#pragma once
// The switchable pane in which the project's captions are written as a column of
// timed text segments and timed against the video. Insert caption starts a caption at
// the play position (splitting the one at the caret); Synchronise plays the video,
// and each press on a word then starts the next caption there at the play time
// (pressing it again pauses and resumes). Every edit goes to the timeline's caption
// list at once, so the preview and productions show it, unless the switches leave the
// captions out of the video or out of the preview. Ctrl+Enter or Done closes the pane.
#include <cstdint>
#include <vector>

#include "model/TimeSelectionListener.h"
#include "ui/editors/captions/CaptionEditorListener.h"
#include "ui/toolkit/panels/PaneFormView.h"

class CaptionEditorWnd;
class CaptionPaneHost;
class GeneralSettings;
class TimelineModel;
class wxButton;
class wxStaticText;
class wxTextCtrl;
class wxToggleButton;

class CaptionPane : public PaneFormView, public CaptionEditorListener, public TimeSelectionListener {
public:
    // Window ids of the controls.
    enum : int {
        IdCharsPerLine = 1843,
        IdSync = 1845,
        IdShowCaptions = 1848,
        IdCharsLabel = 1911,
        IdPreviewCaptions = 1936,
        IdInsert = 1947,
        IdPaste = 1997,
        IdDone = 1998,
    };
    // Two captions closer than this (100 ns units) cannot be told apart.
    static constexpr int64_t kMinimumSpacing = 333'333;
    static constexpr int kMaxCharsPerLine = 100;

    explicit CaptionPane(wxWindow* parent);
    ~CaptionPane() override;

    void SetHost(CaptionPaneHost* host)
    {
        m_host = host;
        ShowSwitchStates();
    }
    void SetModel(TimelineModel* model);
    const TimelineModel* GetModel() const { return m_model; }
    CaptionEditorWnd& Editor() { return *m_editor; }
    bool IsModified() const { return m_modified; }

    // Fills the editor from the caption list, keeping the caret where it was.
    void LoadCaptions();
    // Makes the caption shown at time current (not while timing runs).
    void ShowTime(int64_t time);
    bool IsTimeFree(int64_t time) const;
    // Starts a caption at the current time: with intoExisting, by splitting the caption
    // at the caret. A time that is taken shows a message and changes nothing.
    void InsertCaption(bool intoExisting);
    void InsertCaptionAtCurrentTime();
    void ToggleSync();
    void StopSync();
    void OnPasteCaptions();
    void OnEditingDone();
    // The two switches: the captions drawn into the project's video (a change of the
    // project), and drawn into the preview while they are edited (the window's).
    void ToggleCaptionDisplay();
    void ToggleCaptionPreview();
    // Applies the characters-per-line field when it was edited; false when its value
    // was refused.
    bool ApplyCharsPerLine();
    int GetCharsPerLine() const { return m_charsPerLine; }
    // The hints of the pane, each shown three times over all runs while hints are on:
    // the current caption has more lines than the preview shows (true when shown),
    // and what a paste does.
    bool ShowLongCaptionHint();
    void ShowPasteHint();
    // Whether a line of chars characters in the caption font fits the video's width.
    bool LineFitsVideo(int chars) const;
    // Where the lines of a caption's text start as the video shows it: wrapped at the
    // caption font and the video's width.
    std::vector<int> CaptionLineStarts(const wxString& text) const;

    // While the user rests, a caption too long is pointed out before the pane's own hint.
    void OnIdleTimeout() override;

    // CaptionEditorListener
    void OnContextMenu(int segment, int screenX, int screenY, bool fromMarker) override;
    void OnSyncClick(int line, int charIndex) override;
    void OnCaptionsEdited(bool merged) override;
    void OnToggleKey() override { ToggleSync(); }
    void OnInsertKey() override;
    void OnCurrentSegmentChanged(int) override {}
    void OnMarkerDragEnd(int) override { OnCaptionsEdited(true); }
    bool IsSyncActive() const override { return m_syncActive; }
    bool IsSyncPaused() const override { return m_syncPaused; }

    // TimeSelectionListener
    void OnSelectionChanged(int64_t start, int64_t end, int source) override;
    void OnPositionChanged(int64_t position) override;
    bool QueryTime(int64_t*) override { return false; }
    void OnModeChanged(int mode) override;

private:
    // The time a new caption starts at: the selection's start while stopped, else the
    // play position.
    static int64_t CurrentTime();
    int64_t EndTime() const;
    void RebuildCaptions();
    void MarkSyncPoint(int charIndex);
    void StartSync();
    void ShowSyncState();
    // The switches show the project's and the window's settings, with tool tips that
    // say what each click does.
    void ShowSwitchStates();
    void ShowFailure(int stringId, unsigned style) const;
    void NotifyChanged();
    void OnShown(wxShowEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void LayOutEditor();
    // The settings that count the hints; null while hints are off or without a host.
    GeneralSettings* HintCounters() const;

    CaptionPaneHost* m_host = nullptr; // not owned
    TimelineModel* m_model = nullptr;  // not owned
    CaptionEditorWnd* m_editor;
    wxButton* m_sync;
    wxToggleButton* m_showCaptions;
    wxToggleButton* m_previewCaptions;
    wxStaticText* m_charsLabel;
    wxTextCtrl* m_charsField;
    wxStaticText* m_intro;
    int m_charsPerLine = 32;
    bool m_charsDirty = false;
    bool m_modified = false;
    bool m_syncActive = false;
    bool m_syncPaused = false;
    bool m_ignorePositionChanges = false;
    bool m_listening = false;
    bool m_insertPending = false;
    int64_t m_resumeTime = 0;
};
