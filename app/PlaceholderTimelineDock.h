#pragma once
// The docked timeline until the timeline windows take its place: a placeholder pane
// that keeps what the main window sets (track activity and visibility, tool mode,
// edit permission, view) and answers its queries from that state.
#include <array>

#include "app/PlaceholderPane.h"
#include "ui/hosts/TimelineDock.h"

class PlaceholderTimelineDock : public PlaceholderPane, public TimelineDock {
public:
    static constexpr int kTrackCount = 12;
    static constexpr int kGroupCount = 8;

    PlaceholderTimelineDock(wxWindow* parent, const wxString& title);

    void SetAllTracksActive(bool active) override { m_active.fill(active); }
    void SetTrackActive(int track, bool active) override;
    void SetTrackVisible(int track, bool visible) override;
    void SetToolMode(bool on) override { m_toolMode = on; }
    void MarkTracksChanged() override {}
    void SetEditAllowed(bool allowed) override { m_editAllowed = allowed; }
    void SwitchView(bool timeline) override { m_timelineView = timeline; }
    bool IsTimelineViewShown() const override { return m_timelineView; }
    int GetSelectedItemId() const override { return m_selectedItem; }
    bool IsGroupOpen(int group) const override;
    void SetDocument(ProjectDocument* document) override { m_document = document; }
    int64_t GetVisibleSpan() const override { return 0; }
    int64_t GetScrollPosition() const override { return 0; }
    void SaveLayout(MarkupDocument*) const override {}
    void Redraw() override { Refresh(); }
    void ApplyBulkEdit(int which, int state) override { m_pairStates.at(static_cast<size_t>(which)) = state; }
    void AdaptBarToHeightChange(int) override {}

    bool IsTrackActive(int track) const;
    bool IsTrackVisible(int track) const;
    bool GetToolMode() const { return m_toolMode; }
    bool IsEditAllowed() const { return m_editAllowed; }
    void SetGroupOpen(int group, bool open);
    void SelectItem(int id) { m_selectedItem = id; }
    int GetPairState(int which) const { return m_pairStates.at(static_cast<size_t>(which)); }
    ProjectDocument* GetDocument() const { return m_document; }

private:
    std::array<bool, kTrackCount> m_active{};
    std::array<bool, kTrackCount> m_visible{};
    std::array<bool, kGroupCount> m_groupOpen{};
    bool m_toolMode = true;
    bool m_editAllowed = true;
    bool m_timelineView = true;
    int m_selectedItem = -1;
    std::array<int, 2> m_pairStates{1, 1};
    ProjectDocument* m_document = nullptr;
};
