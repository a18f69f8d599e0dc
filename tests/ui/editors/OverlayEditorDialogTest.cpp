// The overlay object editor pane in a real window, driven with real input: adding,
// deleting and duplicating objects, the rectangle fields and their corrections, the
// fade boxes, one undo step per field edit, the object list's columns and selection.
#include <memory>

#include <wx/bmpbuttn.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/settings/ProductionSettings.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/items/StreamType.h"
#include "model/timeline/TimelineModel.h"
#include "resources/StringTable.h"
#include "tests/model/ModelFixtures.h"
#include "tests/model/RendererFixture.h"
#include "tests/support/ScopedDataHome.h"
#include "tests/support/TempDir.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/support/TimeUnits.h"
#include "ui/editors/OverlayEditorDialog.h"
#include "ui/editors/OverlayItemList.h"
#include "ui/editors/RichTextCtrl.h"
#include "ui/editors/RichTextEditor.h"
#include "ui/editors/core/StyleEditEntries.h"
#include "ui/toolkit/controls/IconComboBox.h"
#include "document/richtext/RichTextToRtf.h"
#include "document/assets/StyleFiles.h"
#include "ui/toolkit/controls/ColourSwatchButton.h"
#include "platform/files/PathHelpers.h"
#include "ui/editors/core/EditorIds.h"
#include "ui/hosts/OverlayEditorHost.h"
#include "ui/toolkit/controls/HintWindow.h"

namespace {

using namespace std::chrono_literals;
namespace EditorControl = OverlayEditorControl;

// Ten million units make a second, so one unit is 100 nanoseconds.
constexpr int64_t kSec = 10'000'000;

// Stands in for the window around the pane: it keeps the undo names in order, counts the preview
// refreshes, and gives a play position that a test can move. Its settings are null unless a test
// supplies some.
class RecordingHost : public OverlayEditorHost {
public:
    ProductionSettings* GetSettings(ProductionSettings** out) override
    {
        // The pointer is handed back both ways, and out may be null.
        if (out)
            *out = settings;
        return settings;
    }
    void RecordUndoPoint(const wxString& name) override { undoSteps.push_back(name); }
    void OnOverlayEditorClosed(bool) override {}
    int64_t GetCurrentTime() override { return time; }
    void RefreshPreview() override { ++refreshes; }

    ProductionSettings* settings = nullptr;
    std::vector<wxString> undoSteps;
    int64_t time = 2 * kSec;
    int refreshes = 0;
};

// The pane sits in a frame of its own with a 640 x 480 model and one clip from 0 to 10 s. Host and
// model are lent to the pane by pointer, so the destructor has to part them before either goes.
class OverlayEditorTest : public WxServicesTest, protected ModelWithRenderer {
protected:
    OverlayEditorTest()
    {
        model->SetFrameSize(640, 480);
        // The clip starts at 0, so for its objects a time in the clip and a time on the timeline
        // are the same number.
        m_clip = AddItem(*model, StreamMainVideo, 0, 10 * kSec);
        m_pane->SetHost(&m_host);
        m_pane->SetDocument(model.get());
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(m_pane, 1, wxEXPAND);
        m_frame->SetSizer(sizer);
        m_frame->SetSize(60, 40, 440, 860);
        m_frame->Show();
        // Tests click at screen positions, which are not settled until the pane is on the screen.
        RunLoopUntil([&] { return m_pane->IsShownOnScreen(); });
    }
    ~OverlayEditorTest() override
    {
        HideHintWindow();
        // The frame and the pane go only at the next idle time, after this test's model
        // and host: the pane lets go of the model now, and so of an apply still waiting
        // on its timer, which would otherwise run on them in the next test.
        m_pane->SetDocument(nullptr);
        // Destroying the frame also takes the pane, its child, so the pane is not deleted
        // separately.
        m_frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }

    template <typename Window>
    Window& Find(int id)
    {
        // The search starts at the pane, so a control with the same id elsewhere is not found.
        auto* window = dynamic_cast<Window*>(m_pane->FindWindow(id));
        EXPECT_NE(window, nullptr) << "control " << id;
        return *window;
    }

    // Clicks the middle of a window, raising the frame again while the click went
    // elsewhere (other suites may share the display), until happened() holds.
    template <typename Done>
    void Click(wxWindow& window, Done happened)
    {
        // The condition is asked before every attempt, so a toggle that has worked is not clicked
        // a second time.
        for (int attempt = 0; attempt < 5 && !happened(); ++attempt) {
            m_frame->Raise();
            PumpFor(50ms);
            m_simulator.MouseMove(window.GetScreenRect().GetPosition() + window.GetScreenRect().GetSize() / 2);
            PumpFor(100ms);
            m_simulator.MouseClick();
            RunLoopUntil([&] { return happened(); });
        }
        // A fatal failure here ends only this helper. The test goes on after the call, and its own
        // checks follow.
        ASSERT_TRUE(happened());
    }

    void Focus(wxWindow& window)
    {
        m_frame->Raise();
        window.SetFocus();
        // Keys are sent to the focused window, so nothing may be typed before the focus has really
        // arrived.
        RunLoopUntil([&] { return wxWindow::FindFocus() == &window; });
    }

    // Replaces a field's text by typing and presses Enter in it.
    void TypeIntoField(int id, const char* text)
    {
        auto& field = Find<wxTextCtrl>(id);
        Focus(field);
        field.SelectAll();
        m_simulator.Text(text);
        // Enter is sent only when the whole text is in the field; sent earlier, it could apply
        // half a number.
        RunLoopUntil([&] { return field.GetValue() == text; });
        m_simulator.Char(WXK_RETURN);
        // Leaves time for the edit to be applied before the test looks at the object.
        PumpFor(150ms);
    }

    // Puts an object straight into the model, past the add button, so no undo step is recorded.
    // Start and end count from the start of the clip. The model takes ownership, and the pointer
    // returned is valid until the object is deleted.
    OverlayObject* AddObject(int64_t start, int64_t end)
    {
        auto object = std::make_unique<OverlayObjectA>(model.get(), m_clip);
        object->SetStart(start);
        object->SetEnd(end);
        object->placement = RectF{10, 10, 100, 50};
        // Named after its start in seconds: one that starts at 3 s is "object 3".
        object->name = wxString::Format("object %lld", static_cast<long long>(start / kSec));
        OverlayObject* added = model->AddOverlayObjectWithItem(std::move(object));
        // The object did not come through the pane, so its list has to be told to read the model
        // again.
        m_pane->RefreshList();
        return added;
    }

    // A mask with every bit set counts the objects of all types.
    int ObjectCount() const { return model->CountOverlayObjectsOfType(~0); }

    int m_clip = -1;
    RecordingHost m_host;
    // The frame must stay declared before the pane, since members are initialised in this order
    // and the pane takes the frame as its parent.
    wxFrame* m_frame = new wxFrame(nullptr, wxID_ANY, "objects");
    OverlayEditorDialog* m_pane = new OverlayEditorDialog(m_frame);
    wxUIActionSimulator m_simulator;
};

TEST_F(OverlayEditorTest, TheAddButtonPlacesANumberedObjectAtThePlayPositionAndEditsIt)
{
    Click(Find<wxBitmapButton>(EditorControl::kAddButton), [&] { return ObjectCount() == 1; });
    OverlayObject* object = m_pane->CurrentObject();
    ASSERT_NE(object, nullptr);
    // The start is the host's play position, 2 s.
    EXPECT_EQ(object->GetStart(), 2 * kSec);
    EXPECT_EQ(object->leadIn, kSec);
    // A quarter is meant along each side: 640 / 4 = 160 and 480 / 4 = 120.
    EXPECT_EQ(object->placement, (RectF{0, 0, 160, 120})); // a quarter of the frame
    EXPECT_EQ(object->name, "1");
    EXPECT_EQ(m_pane->List().SelectedId(), object->id);
    EXPECT_EQ(Find<wxTextCtrl>(EditorControl::kWidth).GetValue(), "160");
    EXPECT_EQ(m_host.undoSteps.size(), 1u);

    // The next one takes the next free number.
    m_host.time = 6 * kSec;
    Click(Find<wxBitmapButton>(EditorControl::kAddButton), [&] { return ObjectCount() == 2; });
    EXPECT_EQ(m_pane->CurrentObject()->name, "2");
    EXPECT_EQ(m_pane->List().GetItemCount(), 2);
}

TEST_F(OverlayEditorTest, AClipShorterThan100MsTakesNoObject)
{
    AddItem(*model, StreamMainVideo, 10 * kSec, 10 * kSec + 50 * Ms);
    // 20 ms into the second clip, which is 50 ms long, so that clip is the one the object would
    // belong to.
    EXPECT_EQ(m_pane->AddObject(nullptr, 10 * kSec + 20 * Ms, true, false, false, true), nullptr);
    EXPECT_EQ(ObjectCount(), 0);
    ASSERT_EQ(m_prompt.QuestionTexts().size(), 1u);
    EXPECT_EQ(m_prompt.QuestionTexts()[0], FormatResourceString(EditorString::kClipTooShort, 100));
    // A refused object must not leave an undo step that undoes nothing.
    EXPECT_TRUE(m_host.undoSteps.empty());
}

TEST_F(OverlayEditorTest, TypedRectanglesAreHeldInsideTheFrameAndTheCorrectionIsShown)
{
    OverlayObject* object = AddObject(kSec, 3 * kSec);
    m_pane->SelectObject(object->id, false);
    TypeIntoField(EditorControl::kLeft, "600");
    // 600 + 100 leaves the frame: the left edge is pulled back.
    EXPECT_EQ(object->placement, (RectF{540, 10, 100, 50}));
    EXPECT_EQ(Find<wxTextCtrl>(EditorControl::kLeft).GetValue(), "540");
    EXPECT_TRUE(GetHintWindow().IsShown());

    TypeIntoField(EditorControl::kWidth, "900");
    // 900 is wider than the frame and is cut to 640. At that width only a left edge of 0 fits, so
    // the 540 from the step before goes as well.
    EXPECT_EQ(object->placement.width, 640);
    EXPECT_EQ(object->placement.x, 0);
    EXPECT_EQ(Find<wxTextCtrl>(EditorControl::kWidth).GetValue(), "640");
}

TEST_F(OverlayEditorTest, EachFieldEditIsOneUndoStep)
{
    OverlayObject* object = AddObject(kSec, 3 * kSec);
    m_pane->SelectObject(object->id, false);
    auto& opacity = Find<wxSlider>(EditorControl::kOpacitySlider);
    Focus(opacity);
    for (int press = 0; press < 3; ++press)
        m_simulator.Char(WXK_LEFT);
    // Waits for the third press: after two the opacity would be 0.98, after three it is 0.97, and
    // 0.975 lies between them.
    RunLoopUntil([&] { return object->opacity < 0.975f; });
    EXPECT_NEAR(object->opacity, 0.97f, 0.001f);
    // Three key presses in one control count as a single edit.
    EXPECT_EQ(m_host.undoSteps.size(), 1u);

    // Another control opens a step of its own.
    TypeIntoField(EditorControl::kHeight, "70");
    EXPECT_EQ(object->placement.height, 70);
    EXPECT_EQ(m_host.undoSteps.size(), 2u);
}

TEST_F(OverlayEditorTest, AFadeInWithoutRoomBeforeTheObjectIsRefusedWithAHint)
{
    // The object fills its clip: no room on either side.
    model->SetFrameSize(640, 480);
    // The new clip lies from 10 s to 12 s, but the object's times count from the clip's start, so
    // 0 to 2 s fills it. AddObject cannot be used, as it places objects on the first clip.
    const int shortClip = AddItem(*model, StreamMainVideo, 10 * kSec, 12 * kSec);
    auto filled = std::make_unique<OverlayObjectA>(model.get(), shortClip);
    filled->SetStart(0);
    filled->SetEnd(2 * kSec);
    OverlayObject* object = model->AddOverlayObjectWithItem(std::move(filled));
    m_pane->RefreshList();
    m_pane->SelectObject(object->id, false);
    auto& fadeIn = Find<wxCheckBox>(EditorControl::kFadeInCheck);
    ASSERT_FALSE(fadeIn.GetValue());
    // The box is expected to stay clear, so the hint is the only sign that the click arrived.
    Click(fadeIn, [&] { return GetHintWindow().IsShown(); });
    EXPECT_FALSE(fadeIn.GetValue());
    EXPECT_EQ(object->leadIn, 0);
    // The slider is of use only with the box ticked, and the refusal must not leave it enabled.
    EXPECT_FALSE(Find<wxSlider>(EditorControl::kFadeInSlider).IsEnabled());
}

TEST_F(OverlayEditorTest, AnsweringYesMovesTheObjectToMakeRoomForItsFadeIn)
{
    OverlayObject* object = AddObject(0, 2 * kSec); // starts with its clip
    m_pane->SelectObject(object->id, false);
    // The question comes up during the click, so the answer has to be waiting before it.
    m_prompt.QueueAnswer(AnswerYes);
    auto& fadeIn = Find<wxCheckBox>(EditorControl::kFadeInCheck);
    Click(fadeIn, [&] { return fadeIn.GetValue(); });
    // The slider stands at 1 s: the object moves by a second.
    EXPECT_EQ(object->GetStart(), kSec);
    EXPECT_EQ(object->GetEnd(), 3 * kSec);
    EXPECT_EQ(object->leadIn, kSec);
}

TEST_F(OverlayEditorTest, DeletingTheCurrentObjectSelectsTheNextAndLeavesOthersAlone)
{
    OverlayObject* first = AddObject(kSec, 2 * kSec);
    OverlayObject* second = AddObject(3 * kSec, 4 * kSec);
    // The checks after the deletions compare ids, which stay usable when an object is gone.
    const int secondId = second->id;
    OverlayObject* third = AddObject(5 * kSec, 6 * kSec);
    m_pane->SelectObject(third->id, false);
    // ChangeValue sends no text event, so the pane has not heard of the 77.
    Find<wxTextCtrl>(EditorControl::kTop).ChangeValue("77"); // a pending edit, not yet applied

    // Deleting another object leaves the current one and its pending edit alone.
    EXPECT_TRUE(m_pane->DeleteObject(first->id, false));
    // The current object stays the same one even though its row moved up when the first was
    // deleted.
    EXPECT_EQ(m_pane->CurrentObject(), third);
    EXPECT_EQ(Find<wxTextCtrl>(EditorControl::kTop).GetValue(), "77");

    // The Delete key in the list asks first; the last row's deletion selects the new last row.
    m_prompt.QueueAnswer(AnswerYes);
    Focus(m_pane->List());
    m_simulator.Char(WXK_DELETE);
    RunLoopUntil([&] { return ObjectCount() == 1; });
    ASSERT_EQ(ObjectCount(), 1);
    // Checked before the next line goes through the pointer.
    ASSERT_NE(m_pane->CurrentObject(), nullptr);
    EXPECT_EQ(m_pane->CurrentObject()->id, secondId);
    EXPECT_EQ(m_pane->List().SelectedId(), secondId);

    // Deleting the only object leaves nothing being edited.
    EXPECT_TRUE(m_pane->DeleteObject(secondId, false));
    // The pane must let go of the object here, since the model has just deleted it.
    EXPECT_EQ(m_pane->CurrentObject(), nullptr);
    EXPECT_EQ(m_pane->List().GetItemCount(), 0);
}

TEST_F(OverlayEditorTest, DuplicateCopiesTheObjectWithoutTextMovedOffItsOriginal)
{
    OverlayObject* object = AddObject(kSec, 3 * kSec);
    object->richText = "{\\rtf1 hello}";
    m_pane->SelectObject(object->id, false);
    m_host.time = 2 * kSec;
    // The button carries the id of the command, not one of the EditorControl ids.
    Click(Find<wxBitmapButton>(OverlayEditorCommand::kDuplicate), [&] { return ObjectCount() == 2; });
    OverlayObject* copy = m_pane->CurrentObject();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->id, object->id);
    // Moved 40 right and 40 down from 10, 10, with the size unchanged.
    EXPECT_EQ(copy->placement, (RectF{50, 50, 100, 50}));
    EXPECT_TRUE(copy->richText.empty());
    // The copy starts at the play position of 2 s, not at the original's 1 s.
    EXPECT_EQ(copy->GetStart(), 2 * kSec);

    // With nothing selected the last object let go of is pasted.
    m_pane->SelectObject(-1, false);
    EXPECT_NE(m_pane->PasteObject(), nullptr);
    EXPECT_EQ(ObjectCount(), 3);
}

TEST_F(OverlayEditorTest, TheListKeepsItsSelectionAndShowsColumnsInOrder)
{
    // Added first but starting last, so its row shows that the list goes by start time and not by
    // order of adding.
    OverlayObject* late = AddObject(5 * kSec, 6 * kSec);
    AddObject(3 * kSec, 4 * kSec);
    auto hidden = std::make_unique<OverlayObjectA>(model.get(), m_clip);
    hidden->kind &= ~OverlayObject::KindOwned; // not listed
    model->AppendOverlayObject(std::move(hidden));
    m_pane->SelectObject(late->id, false);
    OverlayItemList& list = m_pane->List();
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.SelectedId(), late->id);
    // Row 1, behind the object that starts at 3 s.
    EXPECT_EQ(list.RowOfId(late->id), 1);

    // An earlier object moves the selected row down; the selection follows the object.
    AddObject(kSec, 2 * kSec);
    // AddObject has refreshed the list by now. Row 2 means that just the objects at 1 s and 3 s
    // stand before this one.
    EXPECT_EQ(list.RowOfId(late->id), 2);
    EXPECT_EQ(list.SelectedId(), late->id);

    // The media column comes and goes in its place among the others.
    EXPECT_EQ(list.VisibleIndex(3), -1);
    list.ToggleColumn(3);
    // Column 3 at place 3 means that columns 0 to 2 all show. Column 5 at place 4 means that
    // column 4 is hidden.
    EXPECT_EQ(list.VisibleIndex(3), 3);
    EXPECT_EQ(list.VisibleIndex(5), 4);
    list.ToggleColumn(3);
    EXPECT_EQ(list.VisibleIndex(3), -1);
    list.ToggleColumn(0); // the name always shows
    EXPECT_EQ(list.VisibleIndex(0), 0);
    EXPECT_EQ(list.SelectedId(), late->id);
}

TEST_F(OverlayEditorTest, NothingClippedAtDefaultAndSmallSizes)
{
    OverlayObject* object = AddObject(kSec, 3 * kSec);
    for (const bool editing : {false, true}) {
        // The empty pane and the one with an object differ in what they enable and fill in, so
        // each is measured at both widths.
        m_pane->SelectObject(editing ? object->id : -1, false);
        // The body scrolls in a short pane; a narrow one must still show every control whole.
        for (const wxSize size : {wxSize(440, 860), wxSize(320, 860)}) {
            m_frame->SetSize(size);
            m_frame->Layout();
            // Lets the new layout settle before positions are compared and the picture is taken.
            PumpFor(200ms);
            ExpectNothingClippedOrOverlapping(*m_pane, wxString::Format("%dx%d", size.x, size.y));
            SaveWindowPicture(*m_frame, wxString::Format("overlay-editor-%s-%d", editing ? "object" : "empty", size.x));
        }
    }
}

TEST_F(OverlayEditorTest, TheSectionsAndTheListsColumnsAreKeptInTheSettings)
{
    ProductionSettings settings;
    // The fixture connected the host while its settings were still null. Connecting it again lets
    // the pane work with these.
    m_host.settings = &settings;
    m_pane->SetHost(&m_host);
    OverlayItemList& list = m_pane->List();
    Click(Find<wxButton>(EditorControl::kSectionButtonB), [&] { return !list.IsShown(); });
    EXPECT_EQ(settings.general.overlaySectionBOpen, 0);
    EXPECT_EQ(settings.general.overlaySectionAOpen, 1);
    list.ToggleColumn(3);
    // One bit for each column: column 3 is 1 << 3, which is 0x8.
    EXPECT_EQ(settings.general.overlayListColumns, OverlayItemList::kDefaultColumnMask | 0x8u);

    // The next run's editor starts as this one was left.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "objects again", wxPoint(520, 40), wxSize(440, 860));
    auto* again = new OverlayEditorDialog(frame);
    // The second pane gets its state through the host alone; it is given no document.
    again->SetHost(&m_host);
    frame->Show();
    ASSERT_TRUE(RunLoopUntil([&] { return again->IsShownOnScreen(); }));
    EXPECT_FALSE(again->IsSectionOpen(OverlayEditorDialog::kSectionB));
    EXPECT_TRUE(again->IsSectionOpen(OverlayEditorDialog::kSectionA));
    EXPECT_FALSE(again->List().IsShown());
    EXPECT_EQ(again->List().VisibleIndex(3), 3);
    // The settings are local to this test, and a destroyed frame may live on until the event loop
    // is idle. Both panes are therefore taken off the host before the settings go; the first one
    // lasts until the fixture's destructor.
    again->SetHost(nullptr);
    frame->Destroy();
    m_pane->SetHost(nullptr);
}

} // namespace

TEST_F(OverlayEditorTest, TypedTextReachesTheObjectWhileTheTextKeepsTheFocus)
{
    OverlayObject* object = AddObject(1 * kSec, 4 * kSec);
    m_pane->SelectObject(object->id, false);
    // Counted before the typing, so that only the steps it adds are compared.
    const size_t steps = m_host.undoSteps.size();
    wxWindow& edit = m_pane->TextEditor().Edit();
    Focus(edit);
    m_simulator.Text("Hi");
    // No Enter is pressed and the focus does not move, so the text has to reach the object by
    // itself. The wait allows for a delay.
    EXPECT_TRUE(RunLoopUntil([&] { return object->richText.find("Hi") != std::string::npos; }));
    EXPECT_EQ(wxWindow::FindFocus(), &edit);
    EXPECT_EQ(m_host.undoSteps.size(), steps + 1) << "the typing is one undo step";
}

TEST_F(OverlayEditorTest, ManagedStylesJoinTheStyleListBeforeItsManageEntry)
{
    TempDir dir;
    // Moves the user's data folder into the temporary one, so the style files written and deleted
    // here never touch the real one. It is declared after dir and so is undone before that folder
    // goes.
    const ScopedDataHome dataHome(dir / "data");
    auto& combo = Find<IconComboBox>(EditorControl::kStyleCombo);
    const int styles = m_pane->StyleRecords().Count();
    // The entry that opens the style manager comes after the styles, so its index equals their
    // count.
    ASSERT_EQ(static_cast<int>(combo.GetCount()), styles + 1);
    EXPECT_EQ(combo.GetString(styles), LoadResourceString(EditorString::kManageStylesEntry));

    // The picture lies outside the style folder, so the copy made by applying can be told from the
    // original.
    const wxString chosen = wxString::FromUTF8(dir.MakeFile("Pictures/badge.png", "picture").string());
    std::vector<StyleEditEntry> entries;
    entries.push_back(NewStyleEntry(chosen, NewStyleTarget(UserStyleFolder(), chosen, entries), "Badge"));
    m_pane->ApplyManagedStyles(entries);
    ASSERT_EQ(m_pane->StyleRecords().Count(), styles + 1);
    // The new style takes the index the manage entry had, and that entry moves one further.
    EXPECT_EQ(combo.GetString(styles), "Badge");
    EXPECT_EQ(combo.GetString(styles + 1), LoadResourceString(EditorString::kManageStylesEntry));
    EXPECT_TRUE(FileExists(UserStyleFolder() + "badge.png"));
    EXPECT_EQ(m_host.undoSteps.back(), LoadResourceString(EditorString::kManageStylesUndo));

    // Deleting it takes its files from the user's style folder, not the picture chosen.
    entries = UserStyleEntries(m_pane->StyleRecords().Records());
    ASSERT_EQ(entries.size(), 1u);
    // The entry is marked for removal and as modified; it stays in the list that is applied.
    entries[0].record.removeFlag = 1;
    entries[0].modified = true;
    m_pane->ApplyManagedStyles(entries);
    EXPECT_EQ(m_pane->StyleRecords().Count(), styles);
    EXPECT_EQ(static_cast<int>(combo.GetCount()), styles + 1);
    EXPECT_FALSE(FileExists(UserStyleFolder() + "badge.png"));
    // The definition file beside the picture has to go too, not only the picture.
    EXPECT_FALSE(FileExists(StyleDefinitionPath(UserStyleFolder() + "badge.png")));
    EXPECT_TRUE(FileExists(chosen));
}

TEST_F(OverlayEditorTest, TheSectionButtonsFoldTheListAndThePositionAndFades)
{
    OverlayObject* object = AddObject(1 * kSec, 4 * kSec);
    m_pane->SelectObject(object->id, false);
    wxWindow& list = m_pane->List();
    auto& left = Find<wxTextCtrl>(EditorControl::kLeft);
    auto& add = Find<wxBitmapButton>(EditorControl::kAddButton);
    auto& remove = Find<wxBitmapButton>(EditorControl::kRemoveButton);
    ASSERT_TRUE(list.IsShown());
    // The same x puts one button above the other; once the list is folded, the same y puts them in
    // a row.
    EXPECT_EQ(add.GetPosition().x, remove.GetPosition().x) << "beside the list, one above the other";

    Click(Find<wxButton>(EditorControl::kSectionButtonB), [&] { return !list.IsShown(); });
    // The list hides first and the buttons move with the layout that follows, so positions are
    // read after a pause.
    PumpFor(100ms);
    EXPECT_EQ(add.GetPosition().y, remove.GetPosition().y) << "without the list, in a row";
    Click(Find<wxButton>(EditorControl::kSectionButtonA), [&] { return !left.IsShown(); });
    // The fade box folds with the position fields, as both belong to section A.
    EXPECT_FALSE(Find<wxCheckBox>(EditorControl::kFadeInCheck).IsShown());
    EXPECT_TRUE(m_pane->TextEditor().IsShown()) << "the text stays";
    ExpectNothingClippedOrOverlapping(*m_frame, "overlay editor, both sections folded");
    SaveWindowPicture(*m_frame, "overlay-editor-folded");

    // The sections are opened again in the order they were folded, the list first while the other
    // is still closed.
    Click(Find<wxButton>(EditorControl::kSectionButtonB), [&] { return list.IsShown(); });
    Click(Find<wxButton>(EditorControl::kSectionButtonA), [&] { return left.IsShown(); });
    EXPECT_TRUE(Find<wxCheckBox>(EditorControl::kFadeInCheck).IsShown());
    EXPECT_TRUE(m_pane->IsSectionOpen(OverlayEditorDialog::kSectionA));
}

TEST_F(OverlayEditorTest, WhiteAsTheFirstColourOfAnObjectWithWhiteTextShowsANote)
{
    // The note depends on the text colour and not on exact white: 0xF0F4F8 is near enough, while
    // 0xC00000 is not. The automatic colour gives no note.
    struct Case {
        const char* name;
        uint32_t textColour; // 0: the drawer's own colour
        bool note;
    } const cases[] = {{"white text", 0xFFFFFF, true}, {"near white", 0xF0F4F8, true}, {"red text", 0xC00000, false},
                       {"automatic colour", 0, false}};
    OverlayObject* object = AddObject(1 * kSec, 4 * kSec);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A note left from the case before would hide a missing one.
        HideHintWindow();
        RichTextFormat format;
        // 0 stands for automatic in the table only; the format has a flag of its own for it.
        format.autoColour = test.textColour == 0;
        format.colour = test.textColour;
        object->richText = RichTextToRtf(RichText::FromPlainText("Hello", format));
        // Selected only after the text is set, so that the pane loads the new colour.
        m_pane->SelectObject(object->id, false);
        auto& swatch = Find<ColourSwatchButton>(EditorControl::kColourA);
        swatch.SetColour({255, 255, 255});
        // The event is sent by hand, so no colour dialog has to be opened and answered.
        wxCommandEvent picked(EVT_COLOUR_SWATCH_CHANGED, EditorControl::kColourA);
        swatch.GetEventHandler()->ProcessEvent(picked);
        // All 32 bits are set: white in the lower 24, and full opacity in the top 8.
        EXPECT_EQ(object->colourA, 0xFFFFFFFFu);
        EXPECT_EQ(GetHintWindow().IsShown(), test.note);
    }
}
