// The annotation page of the player options in a real window with real input: the
// annotation is drawn centred over a still of its frame until the user drags it or
// types its corner, OK keeps the places in the project, and Cancel puts back every
// place and the opacity so that the project writes the same bytes as before.
#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include "document/markup/MarkupDocument.h"
#include "document/sections/ModelListSections.h"
#include "document/settings/ProductionSettings.h"
#include "model/overlays/AnnotationElement.h"
#include "tests/playback/view/PreviewPictures.h"
#include "tests/production/OneClipProject.h"
#include "tests/ui/dialogs/DialogInput.h"
#include "tests/ui/toolkit/LayoutChecks.h"
#include "tests/ui/toolkit/WxTestSupport.h"
#include "tests/ui/wizards/PlayerOptionsSheetRun.h"
#include "ui/wizards/player/AnnotationPlacementPage.h"
#include "ui/wizards/player/AnnotationPreviewControl.h"
#include "ui/wizards/player/PlayerOptionsSheet.h"
#include "ui/wizards/productionwizard/ProductionWizard.h"
#include "ui/wizards/core/AnnotationPlacementIds.h"

namespace {

namespace Place = AnnotationPlacementId;
using Kind = PlayerOptionsPageKind;

constexpr uint32_t kCardAmber = 0xFFF2B134; // the annotation picture's fill

bool IsCardAmber(uint32_t pixel)
{
    const auto near = [&](int shift) {
        return std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((kCardAmber >> shift) & 0xFF)) <=
               12;
    };
    return near(16) && near(8) && near(0);
}

// A template whose player has its own annotation page, and nothing else to show.
PlayerLayoutTemplate AnnotationPageLayout()
{
    PlayerLayoutTemplate layout;
    layout.ownPage = true;
    return layout;
}

class AnnotationPlacementPageTest : public WxServicesTest {
protected:
    AnnotationPlacementPageTest()
    {
        settings.output.format.customWidth = 640;
        settings.output.format.customHeight = 480;
        settings.playerPage.annotationOpacity = 100;
        AddAnnotation(OneClipProject::Sec / 5, "First question", -1, -1);
        AddAnnotation(OneClipProject::Sec * 3 / 5, "Second question", 100, 50);
        project.Bind();
    }

    void AddAnnotation(int64_t time, const wxString& title, int x, int y)
    {
        auto element = std::make_unique<AnnotationElement>();
        element->id = static_cast<int>(project.renderer->annotationElements.size()) + 1;
        element->time = time;
        element->title = title;
        element->positionX = x;
        element->positionY = y;
        element->host = &project.model;
        project.renderer->annotationElements.push_back(std::move(element));
    }

    AnnotationElement& Element(int index) { return *project.model.GetAnnotationElementAt(index); }

    // The project's annotation section as the project file holds it.
    wxString StoredAnnotations()
    {
        MarkupDocument section;
        ModelListSections::SaveAnnotationElements(project.model, section);
        return section.Text();
    }

    // Runs the sheet while script works the annotation page with real input and ends
    // with OK or Cancel; what the sheet returned.
    bool RunSheet(const std::function<void(PlayerOptionsSheet&, AnnotationPlacementPage&)>& script,
                  ProductionWizard* wizard = nullptr)
    {
        PlayerOptionsOpening opening;
        opening.wizard = wizard;
        const auto onPage = [&](PlayerOptionsSheet& sheet) {
            auto* page = dynamic_cast<AnnotationPlacementPage*>(sheet.FindPage(Kind::AnnotationPlacement));
            ASSERT_NE(page, nullptr);
            RunLoopUntil([&] { return page->IsShownOnScreen(); });
            script(sheet, *page);
        };
        return RunPlayerOptionsSheet(settings, AnnotationPageLayout(), &project.model, opening, onPage);
    }

    // The screen point inside the annotation picture drawn for a stored place, a
    // little in from its top left corner (clear of its edge and its mark).
    static wxPoint InsidePicture(AnnotationPreviewControl& preview, int x, int y)
    {
        const PreviewFit shown = preview.ShownFrame();
        const FrameSize frame = preview.OutputFrame();
        const PlacementPoint origin = AnnotationOrigin(x, y, frame, preview.PictureSize());
        return {shown.left + (origin.x + 14) * shown.width / frame.width,
                shown.top + (origin.y + 14) * shown.height / frame.height};
    }

    static bool DrawnAt(AnnotationPreviewControl& preview, int x, int y)
    {
        preview.Update();
        return IsCardAmber(ScreenPixel(preview, InsidePicture(preview, x, y)));
    }

    static void Press(wxWindow& sheet, int id)
    {
        wxUIActionSimulator input;
        const wxRect rect = sheet.FindWindow(id)->GetScreenRect();
        input.MouseMove(rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        PumpFor(std::chrono::milliseconds(50));
        input.MouseClick();
        PumpFor(std::chrono::milliseconds(150));
    }

    // A wizard over the project, whose production works from a copy of the annotations.
    ProductionWizard* MakeWizard()
    {
        auto* wizard = new ProductionWizard(nullptr, "test");
        wizard->model = &project.model;
        wizard->exportJob = &project.job;
        wizard->settings = &settings;
        return wizard;
    }

    // Each annotation's place in the copy the production works from.
    std::vector<std::pair<int, int>> ProducedPlaces() const
    {
        std::vector<std::pair<int, int>> places;
        for (const auto& element : project.job.Renderer()->annotationElements)
            places.emplace_back(element->positionX, element->positionY);
        return places;
    }

    OneClipProject project{25};
    ProductionSettings settings;
};

} // namespace

TEST_F(AnnotationPlacementPageTest, DraggingAndTypingPlaceTheAnnotationAndOkKeepsThePlaces)
{
    ProductionWizard* wizard = MakeWizard();
    const bool confirmed = RunSheet([&](PlayerOptionsSheet& sheet, AnnotationPlacementPage& page) {
        ExpectNothingClippedOrOverlapping(page, "annotation page");
        SaveWindowPicture(sheet, "player-options-annotations");
        AnnotationPreviewControl& preview = *page.Preview();
        auto* left = dynamic_cast<wxTextCtrl*>(page.FindWindow(Place::Left));
        auto* top = dynamic_cast<wxTextCtrl*>(page.FindWindow(Place::Top));
        ASSERT_TRUE(left && top);

        // Centred: no numbers shown, the picture in the middle of the frame.
        EXPECT_EQ(left->GetValue(), "");
        EXPECT_EQ(top->GetValue(), "");
        EXPECT_TRUE(DrawnAt(preview, -1, -1)) << "centred without a place";

        // A drag starts from the centre and stores the corner in frame pixels.
        const PreviewFit shown = preview.ShownFrame();
        const wxPoint from = preview.ClientToScreen(InsidePicture(preview, -1, -1));
        wxUIActionSimulator input;
        DragPointer(input, from, from + wxPoint(60, -40));
        const int expectedX = 260 + 60 * 640 / shown.width, expectedY = 200 - 40 * 480 / shown.height;
        EXPECT_NEAR(Element(0).positionX, expectedX, 12);
        EXPECT_NEAR(Element(0).positionY, expectedY, 12);
        EXPECT_EQ(left->GetValue(), wxString::Format("%d", Element(0).positionX));
        EXPECT_EQ(top->GetValue(), wxString::Format("%d", Element(0).positionY));
        EXPECT_TRUE(DrawnAt(preview, Element(0).positionX, Element(0).positionY));

        // Typed places: a fourth digit does not fit a frame of 640 by 480.
        TypeIntoEdit(top, "25");
        EXPECT_EQ(Element(0).positionY, 25);
        TypeIntoEdit(left, "5123");
        EXPECT_EQ(left->GetValue(), "512");
        EXPECT_EQ(Element(0).positionX, 512);
        EXPECT_TRUE(DrawnAt(preview, 512, 25));
        EXPECT_FALSE(DrawnAt(preview, -1, -1)) << "the centre shows the frame again";

        // The second annotation keeps its own place.
        auto* list = dynamic_cast<wxListBox*>(page.FindWindow(Place::List));
        ASSERT_EQ(list->GetCount(), 2u);
        list->SetFocus();
        wxUIActionSimulator().Char(WXK_DOWN);
        RunLoopUntil([&] { return left->GetValue() == "100"; });
        EXPECT_EQ(top->GetValue(), "50");
        EXPECT_TRUE(DrawnAt(preview, 100, 50));

        // At a small size the page still shows every control whole.
        sheet.SetSize(sheet.GetMinSize());
        PumpFor(std::chrono::milliseconds(300));
        SaveWindowPicture(sheet, "player-options-annotations-small");
        ExpectNothingClippedOrOverlapping(page, "annotation page, small");
        Press(sheet, wxID_OK);
    }, wizard);
    wizard->Destroy();
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(std::pair(Element(0).positionX, Element(0).positionY), std::pair(512, 25));
    EXPECT_EQ(std::pair(Element(1).positionX, Element(1).positionY), std::pair(100, 50));
    // The production describes the places from its copy.
    EXPECT_EQ(ProducedPlaces(), (std::vector<std::pair<int, int>>{{512, 25}, {100, 50}}));

    // The project file keeps the places.
    AnnotationElement read;
    int cursor = 0;
    MarkupDocument stored = MarkupDocument::FromText(StoredAnnotations()), first;
    ASSERT_TRUE(stored.FindChild("annotation", first, cursor));
    cursor = 0;
    ModelListSections::ReadAnnotationValues(first, cursor, read);
    EXPECT_EQ(std::pair(read.positionX, read.positionY), std::pair(512, 25));
}

TEST_F(AnnotationPlacementPageTest, CancelPutsBackEveryPlaceAndTheOpacity)
{
    const wxString before = StoredAnnotations();
    const auto producedBefore = ProducedPlaces();
    ProductionWizard* wizard = MakeWizard();
    const bool confirmed = RunSheet([&](PlayerOptionsSheet& sheet, AnnotationPlacementPage& page) {
        AnnotationPreviewControl& preview = *page.Preview();
        const wxPoint from = preview.ClientToScreen(InsidePicture(preview, -1, -1));
        wxUIActionSimulator input;
        DragPointer(input, from, from + wxPoint(-30, 30));
        EXPECT_GE(Element(0).positionX, 0);

        auto* list = dynamic_cast<wxListBox*>(page.FindWindow(Place::List));
        list->SetFocus();
        input.Char(WXK_DOWN);
        RunLoopUntil([&] { return Element(1).positionX == 100; });
        Press(page, Place::Centre);
        EXPECT_EQ(std::pair(Element(1).positionX, Element(1).positionY), std::pair(-1, -1));
        EXPECT_TRUE(DrawnAt(preview, -1, -1));
        EXPECT_NE(ProducedPlaces(), producedBefore) << "the production's copy follows the page";

        TypeIntoEdit(dynamic_cast<wxTextCtrl*>(page.FindWindow(Place::OpacityEdit)), "40");
        EXPECT_EQ(sheet.Settings().playerPage.annotationOpacity, 40);
        Press(sheet, wxID_CANCEL);
    }, wizard);
    wizard->Destroy();
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(StoredAnnotations(), before);
    EXPECT_EQ(ProducedPlaces(), producedBefore);
    EXPECT_EQ(settings.playerPage.annotationOpacity, 100);
}

// Without a project the page is there for a template with its own annotation page,
// with nothing to place.
TEST_F(AnnotationPlacementPageTest, WithoutAProjectThePlaceControlsAreOff)
{
    PlayerOptionsSheet sheet(nullptr, settings, AnnotationPageLayout(), nullptr);
    wxWindow* page = sheet.FindPage(Kind::AnnotationPlacement);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dynamic_cast<wxListBox*>(page->FindWindow(Place::List))->GetCount(), 0u);
    for (int id : {Place::List, Place::Left, Place::Top, Place::Centre, Place::Preview})
        EXPECT_FALSE(page->FindWindow(id)->IsEnabled()) << id;
    EXPECT_TRUE(page->FindWindow(Place::Opacity)->IsEnabled());
}
