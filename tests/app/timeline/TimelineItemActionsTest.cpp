// Clicks and keys on the timeline of the main window, with the real pointer and keys: a
// double click on an item opens what edits it (a caption the caption pane, an object
// the object editor, a marker its rename, a task entry the annotation list, a zoom
// region the annotation pane, a second video's item its properties); on a clip it
// moves the play position to the pointer, and on a numbered recording's clip it opens
// the recording's region item, as its menu does. The arrows move the play position a
// frame (with Shift a second), Shift+Home and Shift+End select to the project's ends,
// and the Edit menu lays the last chosen transition at the play position.
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "app/commands/EditDialogs.h"
#include "app/commands/EditCommandIds.h"
#include "document/settings/ProductionSettings.h"
#include "model/TimeSelectionModel.h"
#include "model/items/ItemFlags.h"
#include "model/items/TransitionTypeTable.h"
#include "model/markers/TimelineMarker.h"
#include "model/media/RecordingRecord.h"
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/CaptionRecord.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/RegionItemCollection.h"
#include "model/overlays/ZoomKeyframe.h"
#include "resources/StringTable.h"
#include "tests/app/timeline/TimelineFrameFixture.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/panes/annotations/AnnotationListPane.h"
#include "ui/panes/items/AnnotationPane.h"
#include "ui/panes/items/ObjectPropertiesPane.h"
#include "ui/panes/items/RegionItemPane.h"
#include "ui/timeline/TimelineStripWnd.h"
#include "ui/timeline/TrackWnd.h"
#include "ui/timeline/core/TimelineTrackIds.h"
#include "ui/timeline/core/elements/ElementTypes.h"
#include "ui/timeline/core/elements/TrackElement.h"

namespace {

// Answers the editing questions in code: a name for a marker, and yes to a question
// whose check box is ticked.
class ItemActionDialogs : public EditDialogs {
public:
    std::optional<double> AskNumber(int, double, double, double) override { return std::nullopt; }
    bool ShowOptionalNotice(int, int) override { return false; }
    std::optional<wxString> AskName(int, const wxString&) override { return name; }
    OptionalAnswer AskOptionalQuestion(int, int textId) override
    {
        questions.push_back(textId);
        return {true, true};
    }

    std::optional<wxString> name;
    std::vector<int> questions;
};

class TimelineItemActionsTest : public TimelineFrameTest {
protected:
    void OpenWithDialogs(bool secondPair = false)
    {
        OpenGeneratedProject(secondPair);
        m_frame->GetSettings().general.optionWord &= ~0x800; // no captions introduction
        auto dialogs = std::make_unique<ItemActionDialogs>();
        m_dialogs = dialogs.get();
        m_frame->SetEditDialogs(std::move(dialogs));
    }
    int Clip(int index) const { return Model().GetNthItemIdOfStream(StreamMainVideo, index); }
    static std::pair<int64_t, int64_t> Selection()
    {
        int64_t start = 0, end = 0;
        g_timeSelection.GetSelection(&start, &end);
        return {start, end};
    }
    // The screen centre of the first element of typeId in track (any element for -1).
    static wxPoint CentreOf(const TrackWnd& track, int typeId)
    {
        for (int index = 0; index < track.GetElementCount(); ++index) {
            const TrackElement* element = track.GetElementAt(index);
            if (typeId < 0 || element->ElementIsKindOf(static_cast<ElementTypeId>(typeId))) {
                const TrackRect rect = element->GetRect();
                return track.ClientToScreen(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
            }
        }
        ADD_FAILURE() << "no element of type " << typeId;
        return {};
    }
    void DoubleClickAt(wxPoint screen)
    {
        m_frame->Raise();
        m_input.MouseMove(screen);
        PumpFor(std::chrono::milliseconds(100));
        m_input.MouseDblClick();
        PumpFor(std::chrono::milliseconds(300));
    }
    // Presses key with modifiers on the timeline, which has the focus.
    void PressOnTimeline(int key, int modifiers)
    {
        Pane().GetControl().SetFocus();
        PumpFor(std::chrono::milliseconds(100));
        m_input.Char(key, modifiers);
        PumpFor(std::chrono::milliseconds(300));
    }
    // Opens the Edit menu with Alt+E and chooses the item of mnemonic.
    void ChooseFromEditMenu(char mnemonic)
    {
        m_frame->Raise();
        Pane().GetControl().SetFocus();
        PumpFor(std::chrono::milliseconds(200));
        m_input.Char('e', wxMOD_ALT);
        PumpFor(std::chrono::milliseconds(300));
        m_input.Char(mnemonic);
        PumpFor(std::chrono::milliseconds(300));
    }
    std::vector<int> Transitions() const
    {
        std::vector<int> ids;
        Model().ListItemIdsOfStream(StreamTransition, &ids);
        return ids;
    }

    wxUIActionSimulator m_input;
    ItemActionDialogs* m_dialogs = nullptr; // owned by the frame
};

} // namespace

TEST_F(TimelineItemActionsTest, ADoubleClickOnAnItemOpensWhatEditsIt)
{
    OpenWithDialogs(true);
    TimelineModel& model = Model();
    auto picture = std::make_unique<OverlayObjectA>(&model, Clip(0));
    picture->SetEnd(Sec / 2);
    const OverlayObject* object = model.AddOverlayObjectWithItem(std::move(picture));
    ASSERT_NE(object, nullptr);
    const int objectId = object->id;
    CaptionRecord caption;
    caption.time = Sec / 4;
    caption.text = wxT("Hello");
    model.AddCaption(caption);
    AnnotationElement entry;
    entry.id = 40;
    entry.ownerItemId = Clip(0);
    entry.time = 3 * Sec / 5;
    ASSERT_EQ(model.AddAnnotationElement(entry), S_OK);
    ZoomKeyframe region;
    region.id = 5;
    region.ownerItemId = Clip(1);
    region.relativeTime = 1;
    region.start = Sec / 2;
    region.end = region.start + Sec / 5;
    region.right = 32;
    region.bottom = 24;
    ASSERT_EQ(model.AddZoomKeyframe(region), S_OK);
    ASSERT_TRUE(Pane().AddMarker(4 * Sec / 5, wxT("Intro"), false, false));
    Pane().Reload(&model);
    for (const int track : {TrackIdStream3, TrackIdObjectLanes, TrackIdStrip, TrackIdStream11, TrackIdSecondVideo})
        Pane().ShowTrack(track, true);
    Pane().SetStripVisible(true);
    PumpFor(std::chrono::milliseconds(300));
    TimelineControl& control = Pane().GetControl();
    m_dialogs->name = wxT("Renamed");

    const struct {
        const char* name;
        std::function<wxPoint()> where;
        std::function<bool()> opened;
    } cases[] = {
        {"a caption opens the caption pane at its time",
         [&] { return CentreOf(*control.FindTrack(TrackIdStream11), TypeIdCaption); },
         [&] { return m_frame->GetShownPane() == SwitchablePane::Caption && Selection().first == Sec / 4; }},
        {"an object opens the object editor on it",
         [&] { return CentreOf(*control.GetObjectLanes().front(), TypeIdObject); },
         [&] {
             const OverlayObject* edited = m_frame->GetOverlayEditor().CurrentObject();
             return m_frame->GetShownPane() == SwitchablePane::OverlayEditor && edited && edited->id == objectId;
         }},
        {"a marker asks for its new name", [&] { return CentreOf(Pane().GetStrip(), TypeIdMarker); },
         [&] { return model.GetMarkerAt(0)->name == wxT("Renamed"); }},
        {"a task entry opens the annotation list on it",
         [&] { return CentreOf(*control.FindTrack(TrackIdStrip), TypeIdListEntry); },
         [&] {
             return m_frame->GetShownPane() == SwitchablePane::TaskPanelA &&
                    m_frame->GetAnnotationList().SelectedKey().elementId == 40;
         }},
        {"a zoom region opens the annotation pane on it",
         [&] { return CentreOf(*control.FindTrack(TrackIdStream3), TypeIdAnnotation); },
         [&] {
             return m_frame->GetShownPane() == SwitchablePane::Annotation &&
                    m_frame->GetAnnotationPane().GetEditedItem() == 5 && Selection().first == 3 * Sec / 2;
         }},
        {"a second video's item opens its properties",
         [&] {
             // Its row is in view below the main pair once the other rows are hidden.
             for (const int track : {TrackIdStream3, TrackIdObjectLanes, TrackIdStrip, TrackIdStream11})
                 Pane().ShowTrack(track, false);
             PumpFor(std::chrono::milliseconds(300));
             return CentreOf(*control.FindTrack(TrackIdSecondVideo), -1);
         },
         [&] {
             return m_frame->GetShownPane() == SwitchablePane::ObjectProperties &&
                    m_frame->GetObjectProperties().ItemId() == model.GetNthItemIdOfStream(StreamSecondVideo, 0);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleClickAt(c.where());
        EXPECT_TRUE(RunLoopUntil(c.opened));
        m_frame->BackToLibrary();
        PumpFor(std::chrono::milliseconds(200));
    }

    // On a clip the play position goes where the pointer is, and the clip becomes the
    // current item.
    const wxPoint onSecondClip = Pane().ClientToScreen(PointAt(TrackIdMainVideo, 7 * Sec / 4));
    DoubleClickAt(onSecondClip);
    const int64_t pixel = control.GetTimeScale().GetUnitsPerPixel();
    EXPECT_TRUE(RunLoopUntil([&] { return std::llabs(Selection().first - 7 * Sec / 4) <= 2 * pixel; }))
        << Selection().first;
    EXPECT_EQ(m_frame->GetCurrentItem(), Clip(1));
}

TEST_F(TimelineItemActionsTest, ANumberedRecordingsClipOpensItsRegionItemByDoubleClickAndFromItsMenu)
{
    OpenWithDialogs();
    TimelineModel& model = Model();
    model.UpdateRecordingRecord({7, wxT("Take seven"), 64, 48, Wx(m_video)});
    TimelineItem* clip = nullptr;
    ASSERT_TRUE(model.FindItem(Clip(1), &clip));
    clip->flags |= ItemFlagRecording;
    clip->path = Wx(m_dir / "7.fwrec");
    auto item = model.GetRegionItems().CreateItem();
    item->id = 7;
    item->name = wxT("Take seven");
    item->frameWidth = 64;
    item->frameHeight = 48;
    ASSERT_TRUE(model.GetRegionItems().AddItem(std::move(item)));
    Pane().Reload(&model);
    PumpFor(std::chrono::milliseconds(200));
    const wxPoint onRecording = Pane().ClientToScreen(PointAt(TrackIdMainVideo, 3 * Sec / 2));

    DoubleClickAt(onRecording);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::RegionItem; }));
    EXPECT_EQ(m_frame->GetRegionItemPane().ItemId(), 7);
    m_frame->OnRegionItemClosed();
    ASSERT_EQ(m_frame->GetShownPane(), SwitchablePane::ClipBin);

    // The recording's clip menu has the same entry (its mnemonic R).
    wxTimer inMenu;
    inMenu.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_input.Char('r'); });
    inMenu.StartOnce(500);
    m_input.MouseMove(onRecording);
    PumpFor(std::chrono::milliseconds(100));
    m_input.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetShownPane() == SwitchablePane::RegionItem; }));
    EXPECT_EQ(m_frame->GetLastContextMenu(), ItemMenu::RecordingClip);
    EXPECT_EQ(m_frame->GetRegionItemPane().ItemId(), 7);
}

TEST_F(TimelineItemActionsTest, ArrowsMoveAFrameOrASecondAndShiftWithHomeOrEndSelectsToTheProjectsEnds)
{
    OpenGeneratedProject();
    const int64_t end = Model().GetDuration();
    g_timeSelection.SetSelection(Sec, Sec, 0);
    ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == Sec; }));
    const int64_t frame = UnitsPerSecond / 30; // the generated project's rate

    const struct {
        const char* name;
        int key, modifiers;
        std::function<bool(int64_t, int64_t)> reached; // the selection's start and end
    } steps[] = {
        {"Right: a frame on", WXK_RIGHT, wxMOD_NONE,
         [&](int64_t a, int64_t b) { return a == b && std::llabs(b - (Sec + frame)) <= 1; }},
        {"Left: a frame back", WXK_LEFT, wxMOD_NONE, [&](int64_t a, int64_t b) { return a == b && b == Sec; }},
        {"Shift+Right: a second on", WXK_RIGHT, wxMOD_SHIFT,
         [&](int64_t a, int64_t b) { return a == b && b == 2 * Sec; }},
        {"Shift+Left: a second back", WXK_LEFT, wxMOD_SHIFT, [&](int64_t a, int64_t b) { return a == b && b == Sec; }},
        {"Shift+End: from here to the end", WXK_END, wxMOD_SHIFT,
         [&](int64_t a, int64_t b) { return a == Sec && b == end; }},
        {"Shift+Home: from the same start to the start", WXK_HOME, wxMOD_SHIFT,
         [&](int64_t a, int64_t b) { return a == Sec && b == 0; }},
        {"Shift+Left at the start stays there", WXK_LEFT, wxMOD_SHIFT,
         [&](int64_t a, int64_t b) { return a == 0 && b == 0; }},
        {"Shift+Alt+Right: the next junction", WXK_RIGHT, wxMOD_SHIFT | wxMOD_ALT,
         [&](int64_t a, int64_t b) { return a == Sec && b == Sec; }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        PressOnTimeline(step.key, step.modifiers);
        EXPECT_TRUE(RunLoopUntil([&] {
            const auto [a, b] = Selection();
            return step.reached(a, b);
        })) << Selection().first << " to " << Selection().second;
    }
    // The preview stands at the selection's end.
    EXPECT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == Sec; }));
}

TEST_F(TimelineItemActionsTest, TheLastTransitionGoesInAtThePositionFromTheEditMenu)
{
    OpenWithDialogs();
    const int64_t end = Model().GetStreamLength(StreamMainVideo);
    const auto at = [&](int64_t time) {
        g_timeSelection.SetSelection(time, time, 0);
        ASSERT_TRUE(RunLoopUntil([&] { return m_frame->GetPreviewPosition() == time; }));
    };

    // Nothing passes at the ends of the project; the user is told so.
    for (const auto& [time, message] : {std::pair{int64_t{0}, 1578}, std::pair{end, 1579}}) {
        at(time);
        const size_t told = m_prompt.Questions().size();
        ChooseFromEditMenu('t');
        ASSERT_TRUE(RunLoopUntil([&] { return m_prompt.Questions().size() == told + 1; })) << message;
        EXPECT_EQ(m_prompt.Questions().back().text, LoadResourceString(message));
        EXPECT_TRUE(Transitions().empty());
    }

    // At the junction, the cross-fade before any transition was chosen, without a question.
    at(Sec);
    ChooseFromEditMenu('t');
    ASSERT_TRUE(RunLoopUntil([&] { return Transitions().size() == 1; }));
    wxString name, crossFade;
    GetTransitionTypeName(&crossFade, 0);
    Model().GetTransitionName(&name, Transitions()[0]);
    EXPECT_EQ(name, crossFade);
    EXPECT_TRUE(m_dialogs->questions.empty());
    const int steps = m_frame->GetDocument().GetHistoryPosition();

    // Inside a clip, once the question's check box is ticked it is not asked again;
    // the type chosen last goes in.
    wxString chosen;
    GetTransitionTypeName(&chosen, 3);
    m_frame->OnTransitionTypeChosen(chosen);
    m_frame->GetSettings().SetOptionFlag(0x100000, true);
    at(Sec / 2);
    ChooseFromEditMenu('t');
    ASSERT_TRUE(RunLoopUntil([&] { return Transitions().size() == 2; }));
    EXPECT_EQ(m_dialogs->questions, std::vector<int>{1577});
    EXPECT_EQ(m_frame->GetSettings().general.optionWord & 0x100000, 0);
    EXPECT_EQ(Model().GetItemCount(StreamMainVideo), 3) << "the clip was split there";
    EXPECT_EQ(m_frame->GetDocument().GetHistoryPosition(), steps + 1);
    bool found = false;
    for (const int id : Transitions()) {
        Model().GetTransitionName(&name, id);
        found = found || name == chosen;
    }
    EXPECT_TRUE(found);
}
