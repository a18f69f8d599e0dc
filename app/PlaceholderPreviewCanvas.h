#pragma once
// The preview canvas's place in the main window until the preview windows fill it:
// a placeholder pane that keeps what the main window sets on the canvas.
#include "app/PlaceholderPane.h"
#include "ui/hosts/PreviewCanvasSlot.h"

class PlaceholderPreviewCanvas : public PlaceholderPane, public PreviewCanvasSlot {
public:
    PlaceholderPreviewCanvas(wxWindow* parent, const wxString& title) : PlaceholderPane(parent, wxID_ANY, title) {}

    void LockCommands(bool locked) override { m_locked = locked; }
    void SetNavigationBlocked(bool blocked) override { m_navigationBlocked = blocked; }
    void SetNavigationOverride(bool on) override { m_navigationOverride = on; }
    void SetLibraryShown(bool shown) override { m_libraryShown = shown; }
    int64_t GetPosition() const override { return m_position; }
    void Stop() override { m_playing = false; }
    void Play() override { m_playing = true; }
    void SeekTo(int64_t time) override { m_position = time; }
    void ShowClipAt(int64_t time) override { m_position = time; }
    void Pause() override {}
    void Reset() override {}
    void ShowProjectPreview(bool) override {}
    void SetProject(ProjectDocument* document) override { m_document = document; }
    void ApplyBarLimits(int dx) override { m_barWidthChange += dx; }

    bool IsLocked() const { return m_locked; }
    bool IsPlaying() const { return m_playing; }
    bool IsNavigationBlocked() const { return m_navigationBlocked; }
    bool IsNavigationOverridden() const { return m_navigationOverride; }
    bool IsLibraryShown() const { return m_libraryShown; }
    ProjectDocument* GetProject() const { return m_document; }
    int GetBarWidthChange() const { return m_barWidthChange; }

private:
    bool m_locked = false;
    bool m_playing = false;
    bool m_navigationBlocked = false;
    bool m_navigationOverride = false;
    bool m_libraryShown = false;
    int64_t m_position = 0;
    int m_barWidthChange = 0;
    ProjectDocument* m_document = nullptr;
};
