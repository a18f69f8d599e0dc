#pragma once
// The switchable pane that edits one region item: its name, background colour,
// picture and formatted text (in the embedded rich-text editor), while the preview's
// region view shows its rectangle for dragging. The main window starts an edit with
// BeginEdit (a new item or an existing one); Ctrl+Enter or Done commits, Esc or Cancel
// puts an existing item back as it was or takes a new one away again. A new item is a
// draft until it is kept: only Done adds it to the project, as one undo step.
//
// The pane keeps the item's id, never its record, and looks the record up at each
// use, so an undo that replaced the model leaves nothing dangling. Every change of a
// kept item is one undo step (typing into one control is one step until the focus
// leaves it). The host hears of changes at most every 200 ms, from a short-lived worker
// that reports the item's id back to this pane's UI thread.
#include <functional>
#include <optional>
#include <string>

#include <wx/timer.h>

#include "model/overlays/RegionItem.h"
#include "ui/editors/RichTextEditorOwner.h"
#include "ui/panes/items/RegionItemNotifier.h"
#include "ui/toolkit/panels/PaneFormView.h"

class ColourSwatchButton;
class RegionItemCollection;
class RegionItemHost;
class RegionSelectionView;
class RichTextEditor;
class TimelineModel;
class wxCheckBox;
class wxTextCtrl;

class RegionItemPane : public PaneFormView, public RichTextEditorOwner {
public:
    enum : int {
        IdName = 1701,
        IdBackColour = 1699,
        IdUsePicture = 1918,
        IdPicturePath = 1267,
        IdBrowse = 1266,
        IdEditor = 2346,
        IdCommit = 1702,
        IdCancel = 1703,
    };
    static constexpr int kNotifyIntervalMs = 200;
    static constexpr int kMaxNameLength = 259;
    // A new item's rectangle starts this far inside the frame on every side.
    static constexpr int kNewItemInset = 16;

    explicit RegionItemPane(wxWindow* parent);
    ~RegionItemPane() override;

    void SetHost(RegionItemHost* host) { m_host = host; }
    // The project's model is asked for at each use, never kept.
    void SetModelSource(std::function<TimelineModel*()> source) { m_modelSource = std::move(source); }
    // The preview's region view; the pane listens to it for its whole life.
    void AttachRegionView(RegionSelectionView* view);
    // With ignoreText, the editor's text changes are not stored; the current item is
    // forgotten either way (the edit is not ended).
    void SetEditMode(bool ignoreText);
    // Starts editing item id, or a new item for -1; the item's id, -1 when id is not held.
    int BeginEdit(int id, bool announce);
    // Keeps the changes; false (the edit goes on) while the picture cannot be used.
    bool Commit();
    void Cancel();
    // The model was replaced (undo, redo, another project): the edit goes on with the
    // item of the same id, or ends when the new model has none.
    void ModelReplaced();
    bool Show(bool show = true) override;

    int ItemId() const { return m_itemId; }
    RichTextEditor& Editor() { return *m_editor; }

    // RichTextEditorOwner
    int GetPlacement() override;
    void SetPlacement(int value) override;
    bool GetOption() override;
    void SetOption(bool on) override;
    void OnTextChanged() override;

private:
    TimelineModel* Model() const { return m_modelSource ? m_modelSource() : nullptr; }
    RegionItemCollection* Regions() const;
    RegionItem* Item() const;
    void FrameSize(int* width, int* height) const;
    // Opens an undo step for a change from control, unless that control's step is open.
    void BeginChange(int control);
    // A new item the user keeps joins the project as one undo step; one left any other
    // way (cancelled, or its pane left) goes.
    void KeepDraft();
    void DropDraft();
    // The item changed: the next timer tick tells the host.
    void Changed() { m_modified = true; }
    void LoadControls(const RegionItem& item);
    void ShowRegion(const RegionItem& item);
    void SetEditing(bool editing);
    // Stops the timer, takes the model out of editing and forgets the item.
    void EndEdit();
    bool IsPictureUsable(const wxString& path);
    void StorePicturePath();
    void SetBackColour(uint32_t colour);
    std::string EditorText();

    void OnTimer(wxTimerEvent& event);
    void OnItemChangedReport(wxThreadEvent& event);
    void OnRegionView(wxCommandEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnBrowse();

    RegionItemHost* m_host = nullptr;
    std::function<TimelineModel*()> m_modelSource;
    RegionSelectionView* m_regionView = nullptr;
    wxTextCtrl* m_name;
    ColourSwatchButton* m_backColourButton;
    wxCheckBox* m_usePictureBox;
    wxTextCtrl* m_picturePath;
    RichTextEditor* m_editor;
    wxTimer m_timer;
    int m_itemId = -1; // -1: no item
    std::optional<RegionItem> m_undoCopy; // an existing item as its edit began
    bool m_creatingNew = true;
    bool m_announce = true;
    bool m_usePicture = false;
    bool m_modified = false;
    bool m_ignoreTextChanges = false;
    bool m_loading = false;  // the pane is filling its controls
    int m_stepControl = 0;   // the control whose undo step is open; 0: none
    std::string m_shownText; // the editor's text as last stored
    uint32_t m_backColour = RegionItem::DefaultBackColour;
    RegionItemNotifier m_notifier{this};
};
