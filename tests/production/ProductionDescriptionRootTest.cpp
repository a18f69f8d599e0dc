// The description's root and its rows: the fixed order of its values, the player's
// areas, the annotation, caption and second-video pieces.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "model/overlays/AnnotationElement.h"
#include "production/addins/AddInHostCallbacks.h"
#include "production/player/PlayerArea.h"
#include "tests/production/DescribedProject.h"
#include "ui/toolkit/core/ProgressTaskList.h"

namespace {

// The names of the root's values and elements, in writing order (nested documents are
// appended as they are, so the depth is counted from the tags).
std::string RootLayout(const MarkupDocument& doc)
{
    const std::string text = doc.Text().ToStdString();
    // Matches the opening of a value or an element with its name, and the closing of an element.
    // The closing of a value is not matched, because a value holds no further level and must not
    // change the depth.
    static const std::regex tag(R"re(<([ve]) n="([^"]+)"|</e>)re");
    std::string layout;
    int depth = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), tag), end; it != end; ++it) {
        const std::smatch& m = *it;
        // Without the first group the match is a closing element, so the level ends and there is
        // no name to record.
        if (!m[1].matched) {
            --depth;
            continue;
        }
        // At depth 1 exactly one element, the root, is open, so only its direct children are
        // recorded. A root holding value A and an element L with a value X inside gives A, then L
        // in angle brackets; X is met at depth 2 and left out.
        if (depth == 1)
            layout += (m[1] == "e" ? "<" + m[2].str() + ">" : m[2].str()) + " ";
        // The depth grows only after the name was recorded, so an element is listed at the level
        // of its parent and its contents one level deeper.
        if (m[1] == "e")
            ++depth;
    }
    return layout;
}

// Appends an annotation without setting its place, so it keeps the default position, which the
// description gives as -1 for both coordinates. Elements stay in the order of the calls, and a
// test can reach them again by index.
void AddAnnotation(TimelineRenderer& renderer, int id, int64_t time, const wxString& title)
{
    auto element = std::make_unique<AnnotationElement>();
    element->id = id;
    element->time = time;
    element->title = title;
    renderer.annotationElements.push_back(std::move(element));
}

// Every value and element of the root, in the order the player reads them, with each
// piece element present (overlays, annotations, captions).
TEST(ProductionDescription, TheRootHoldsEveryValueInItsFixedOrder)
{
    Described project;
    TimelineRenderer* renderer = project.job.Renderer();
    // The overlay object, the annotation and the caption are each there to bring out their own
    // piece element; a project without annotations, for one, has no AnnotationPieces at all. The
    // object runs from 0 to one second, inside the project's length.
    auto object = std::make_unique<OverlayObject>(nullptr, 0);
    object->SetEnd(Sec);
    renderer->overlayObjects.push_back(std::move(object));
    AddAnnotation(*renderer, 1, Sec / 2, "Note");
    renderer->outputSettings->captionsEnabled = 1;
    renderer->captions.push_back(CaptionRecord{});
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    // The whole layout is compared as one text, so a value that is added, dropped or moved fails
    // the test and has to be entered here at its place. Names in angle brackets are elements,
    // whose contents are not listed. Each name is followed by a space, the last one too, because
    // RootLayout writes them so.
    const std::string expected =
        "PageNameA PageNameC PageNameB OutputPath Writer ExtraMpeg4Size ExtraAudioSize ExtraFileSize "
        "OutputTitle SubfolderPrefix UsesSubfolder VideoWidth VideoHeight VideoRate MainClipWidth "
        "MainClipHeight MainClipRate SecondClipWidth SecondClipHeight SecondClipRate Duration "
        "CompanionDuration OutputRate CompanionRate OutputWidth OutputHeight VideoAreaWidth "
        "VideoAreaHeight CompanionWidth CompanionHeight Option5 Option10 PlayerAreaExtra IncludeAudio "
        "TotalDuration PlayerAreaHeight MinimumPlayerWidth PlayerLeft CompanionAreaHeight PageWidth "
        "PageRestHeight SecondVideo BackgroundColour TextColour ConfigPage PlayerPageFile LinkTarget "
        "Option4 Option6 Option7 Option8 SessionOption FixedLength FixedLengthValue <OverlayPieces> "
        "RangeStart RangeEnd <ChapterSpans> <ChapterLengths> <ChapterStarts> HasAnnotations PlayerLabel1 "
        "PlayerLabel2 PlayerLabel3 PlayerLabel4 PlayerLabel5 PlayerLabel6 PlayerLabel7 PlayerLabel8 "
        "PlayerLabel9 PlayerLabel10 PlayerLabel11 PlayerLabel12 PlayerLabel13 StartChapterName "
        "<AnnotationPieces> <ChapterList> <CaptionPieces> CaptionLineHeight CaptionFontSize CaptionCount "
        "CaptionHeight <Captions> CaptionLines <Properties> OutputKindCount <OutputKinds> "
        "OutputFileCount <OutputFiles> OutputFolder OutputTypeName CompanionTypeName SegmentCount "
        "SegmentFileCount TotalOutputSize RangeStartUnmapped RangeEndUnmapped WorkFolder CompanionVideo "
        "ExcludeSecondVideo SinglePage PerItemNames TemplateName KeepAspectRatio OwnFolder "
        "DescriptionOptionA DescriptionOptionB SegmentChapters CompanionRequested ListOption25 "
        "OwnFolderOption6 OwnFolderOption2 OwnFolderOption3 OwnFolderOption5 DescriptionFormat "
        "IndexFileVariant InfoText1 InfoText2 ProducedOn InfoText4 InfoText3 InfoText5 ListingKind "
        "InfoText6 OutputType OutputTitleText OutputAuthor OutputCopyright OutputDescription ListingMode "
        "SecondVideoLabel CaptionArea CaptionsOn CaptionInsidePicture CaptionFont ExtraMpeg4Output "
        "ExtraAudioOutput ExtraFile ExtraFilePath AudioIncluded OutputRateNumerator PackageBitRate "
        "CompanionPlayerStyle CompanionRateNumerator PageStyle PlayerText PlayerStyle PlayerOption383 "
        "RelativeAddress ExtraPage PlayerPage PlayerValue386 PlayerValue387 PlayerColour "
        "PlayerOption1863 PlayerText1868 PlayerText1869 ChapterHeading PlayerText3129 BoxWidth BoxHeight "
        "PlayerOption2289Inverse PlayerChoice1872 PlayerOption1880 PictureEnabled PlayerOption1875 "
        "AudioLevel FullWindow OverlayOption PlayerKind PlayerOption1870 PlayerOption1871 PlayerText24 "
        "TextColourWord PlayerChoice1876 PlayerText1879 PlayerChoice2316 PlayerOption2398 PlayerRunValue "
        "PackageStream AutoPlay Loop PlayerColour2334 Controls Skin PlayerValue2319 StartBoxSource "
        "StartBoxLinkText ExtraFileAddress PictureAddress Picture1952Address ChapterPictureAddress "
        "Picture2260Address StartBoxPictureAddress StartBoxBackgroundAddress ";
    const MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(RootLayout(doc), expected);
    // The fixed texts, and the player's labels in the order of their ids.
    EXPECT_EQ(TextOf(doc, "Writer"), "Written by Framewright, description format 6");
    // A player that looks for this word depends on its exact spelling, so it is checked as a
    // literal.
    EXPECT_EQ(TextOf(doc, "PlayerKind"), "framewright-player");
    EXPECT_EQ(TextOf(doc, "PlayerLabel1"), "Play");
    EXPECT_EQ(TextOf(doc, "PlayerLabel13"), "Loading...");
}

// The player's control bar and the companion below it: nothing without controls; the
// page's width and the height left around the player with a single page.
TEST(ProductionDescription, PlayerAreaRowsFollowTheControlsAndTheSinglePage)
{
    struct Case {
        // The first members after the name are what goes into the settings and the request; those
        // from areaHeight on are what the description must say.
        const char* name;
        int controls, singlePage, companion, option5, option10;
        // The expected rest of a single page fits the output's 48 lines less the control bar and
        // the companion's area, and not below zero: 48 - 40 - 0 = 8, 48 - 40 - 38 = -30 and so 0,
        // 48 - 0 - 30 = 18. The companion's area is its 30 lines plus the extra 8 when there are
        // controls.
        int areaHeight, areaExtra, companionArea, pageWidth, pageRest;
    };
    // The output is 64 x 48; the companion 100 x 30 (custom size).
    const Case cases[] = {
        {"no controls, no page", 0, 0, 0, 200, 500, 0, 0, 0, 200, 0},
        {"controls, no page", 1, 0, 0, 200, 500, 40, 8, 0, 200, 0},
        {"single page: the wider of option 10 and option 5", 1, 1, 0, 200, 500, 40, 8, 0, 500, 8},
        {"single page: option 5 wider", 1, 1, 0, 600, 500, 40, 8, 0, 600, 8},
        {"single page: -1 stands for the companion's width", 1, 1, 0, -1, 50, 40, 8, 0, 100, 8},
        {"single page with companion: never a negative height", 1, 1, 1, 200, 100, 40, 8, 38, 200, 0},
        {"companion without controls", 0, 1, 1, 200, 100, 0, 0, 30, 200, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new project for each case keeps the settings of one row from reaching the next.
        Described project;
        ProductionSettings& s = project.settings;
        s.playerPage.option2388 = c.controls;
        s.outputList.singlePage = c.singlePage;
        s.general.layoutFlagA = c.companion;
        // Mode 2 makes the custom width and height count. The width of 100 is what the row with
        // option 5 at -1 falls back to: it beats option 10 at 50, so the page becomes 100 wide.
        s.companion.output.format.sizeMode = 2;
        s.companion.output.format.customWidth = 100;
        s.companion.output.format.customHeight = 30;
        DescriptionRequest request;
        request.outputPath = "/videos/out.flv";
        request.option5 = c.option5;
        request.option10 = c.option10;
        const MarkupDocument doc = project.Describe(request);
        EXPECT_EQ(Int(doc, "PlayerAreaHeight"), c.areaHeight);
        EXPECT_EQ(Int(doc, "PlayerAreaExtra"), c.areaExtra);
        EXPECT_EQ(Int(doc, "CompanionAreaHeight"), c.companionArea);
        EXPECT_EQ(Int(doc, "PageWidth"), c.pageWidth);
        EXPECT_EQ(Int(doc, "PageRestHeight"), c.pageRest);
        // The minimum width is the same in each row, with or without controls, page or companion.
        EXPECT_EQ(Int(doc, "MinimumPlayerWidth"), 320);
    }
}

// Annotations are described per piece with times from the piece's start, their
// places in the frame (-1 centred) and their texts kept as typed; a chapter outside
// the range is marked in the chapter list.
TEST(ProductionDescription, AnnotationPiecesHoldTheAnnotationsEachPieceShows)
{
    Described project;
    project.settings.outputList.companionConfirmed = 1; // a video per chapter
    project.settings.playerPage.annotationOpacity = 70;
    TimelineRenderer* renderer = project.job.Renderer();
    // Chapters at 0 and at one second cut the two-second project into two pieces, 0 to 1 and 1 to
    // 2 seconds, so each annotation below falls into a piece of its own.
    renderer->chapters = {{"A", {}, 0, 0}, {"B", {}, Sec, 0}};
    // The title holds characters that are special in markup; it has to come back unchanged after
    // it was written and read.
    AddAnnotation(*renderer, 1, Sec / 4, "First <b> & \"more\"");
    AddAnnotation(*renderer, 2, Sec * 3 / 2, "Second");
    // Only the first annotation gets a place; the second shows what is written for one that has
    // none.
    renderer->annotationElements[0]->positionX = 40;
    renderer->annotationElements[0]->positionY = 300;
    DescriptionRequest request;
    request.outputPath = "/videos/show.flv";
    request.renderer = renderer;
    // This option of the request is expected again as ChosenOption in the annotations of each
    // piece, not just in the root.
    request.option4 = 3;
    MarkupDocument doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "HasAnnotations"), 1);
    MarkupDocument pieces, piece, described, look;
    int cursor = 0;
    ASSERT_TRUE(doc.FindChild("AnnotationPieces", pieces, cursor));
    using Seen = std::tuple<wxString, wxString, int64_t, int, int, int>;
    std::vector<Seen> seen;
    // FindChild moves the cursor past the child it found and returns false when there is no
    // further one, so the loop needs no step of its own. The documents for piece, annotations and
    // look are separate, and each search inside them has its own cursor.
    for (int at = 0; pieces.FindChild("AnnotationPiece", piece, at);) {
        int inPiece = 0, inLook = 0;
        ASSERT_TRUE(piece.FindChild("Annotations", described, inPiece));
        EXPECT_EQ(Int(described, "ChosenOption"), 3);
        // Back to the start of the piece, so that the look is found whether it stands before or
        // after the annotations.
        inPiece = 0;
        ASSERT_TRUE(piece.FindChild("AnnotationLook", look, inPiece));
        int32_t opacity = 0;
        look.ReadValue("Opacity", opacity, inLook, MarkupValueType::Int32);
        MarkupDocument annotation;
        int inDescribed = 0;
        ASSERT_TRUE(described.FindChild("Annotation", annotation, inDescribed));
        int64_t time = -1;
        int inAnnotation = 0;
        annotation.ReadValue64("Time", time, inAnnotation);
        seen.emplace_back(TextOf(piece, "Name"), TextOf(annotation, "Title"), time, opacity,
                          Int(annotation, "PositionX"), Int(annotation, "PositionY"));
        // The cursor stands behind the annotation already read, so a second hit would mean that
        // the piece also lists an annotation of the other piece.
        EXPECT_FALSE(described.FindChild("Annotation", annotation, inDescribed)) << "one annotation per piece";
    }
    // Pieces are named after the output file, with a number from 1. The second annotation lies at
    // 1.5 seconds and its piece starts at 1, so its time is 0.5 seconds. The opacity of 70 comes
    // from the settings and is the same for both.
    EXPECT_EQ(seen, (std::vector<Seen>{{"show 1", "First <b> & \"more\"", Sec / 4, 70, 40, 300},
                                       {"show 2", "Second", Sec / 2, 70, -1, -1}}));

    // The second chapter starts after the range ends.
    project.settings.general.rangeStart = 0;
    // The range covers 0 to 0.5 seconds. Chapter A starts at 0 and is inside; B starts at one
    // second and is marked, but both stay in the list.
    project.settings.general.rangeEnd = Sec / 2;
    doc = project.Describe(request);
    MarkupDocument list, chapter;
    cursor = 0;
    ASSERT_TRUE(doc.FindChild("ChapterList", list, cursor));
    std::vector<int> outside;
    for (int at = 0; list.FindChild("Chapter", chapter, at);)
        outside.push_back(Int(chapter, "OutsideRange"));
    EXPECT_EQ(outside, (std::vector<int>{0, 1}));

    // With no annotations left the element is omitted, not written empty.
    renderer->annotationElements.clear();
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "HasAnnotations"), 0);
    // The search must begin at 0: started from where the last one stopped it could miss an element
    // that is there, and the check for none would pass wrongly.
    cursor = 0;
    EXPECT_FALSE(doc.FindChild("AnnotationPieces", pieces, cursor));
}

// A production whose length was fixed before it ran is described with that length;
// without a progress list both values are plain zeros.
TEST(ProductionDescription, ProgressRowsCarryTheFixedLengthAndTheOptionValue)
{
    Described project;
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = project.job.Renderer();
    MarkupDocument doc = project.Describe(request);
    // The raw text is compared because the type mark matters as well as the value: the zero is
    // written with type 2, a recorded length below with type 17.
    EXPECT_TRUE(doc.Text().Contains("<v n=\"FixedLengthValue\" t=\"2\">0</v>"));
    EXPECT_EQ(Int(doc, "FixedLength"), 0);

    ProgressTaskList list(&project.job);
    list.SetOptionValue(7);
    // Three seconds differ on purpose from the project's two, so the Duration row shows which of
    // the two lengths was used.
    list.SetRecordedLength(3 * Sec);
    ProductionSession session(request.outputPath, &project.model, &project.job, &project.settings);
    // The session only points at the list, so the list is declared first and outlives it. The link
    // has to be made before Write, which takes the option value and the recorded length from
    // there.
    session.progressDialog = &list;
    // The same document is written a second time; the checks below expect the new values in place
    // of the zeros read above.
    ProductionDescription(session).Write(&doc, request);
    EXPECT_EQ(Int(doc, "SessionOption"), 7);
    EXPECT_EQ(Int(doc, "FixedLength"), 1);
    EXPECT_TRUE(doc.Text().Contains("<v n=\"FixedLengthValue\" t=\"17\">30000000</v>"));
    float duration = 0;
    int cursor = 0;
    // Duration is a number of seconds in floating point, unlike FixedLengthValue: 30,000,000 units
    // of 100 ns are 3.0 seconds.
    ASSERT_TRUE(doc.ReadValueEx("Duration", duration, cursor));
    EXPECT_FLOAT_EQ(duration, 3.0f) << "the fixed length, not the project's two seconds";
}

// Captions shown under a player output's picture make it taller; the caption rows say
// how the renderer shows them; a second video is shown in the player while it has one.
TEST(ProductionDescription, CaptionAndSecondVideoRowsFollowTheRenderer)
{
    Described project;
    TimelineRenderer* renderer = project.job.Renderer();
    // A reference to the renderer's own settings, so a change made further down reaches the next
    // description without being handed over again.
    RendererOutputSettings& captions = *renderer->outputSettings;
    captions.captionsEnabled = 1;
    captions.captionAreaHeight = 20;
    captions.captionFontName = "Serif";
    renderer->captions.push_back(CaptionRecord{});
    DescriptionRequest request;
    request.outputPath = "/videos/out.flv";
    request.renderer = renderer;
    MarkupDocument doc = project.Describe(request);
    // The caption area is added below the picture: 48 + 20 = 68 lines.
    EXPECT_EQ(Int(doc, "OutputHeight"), 48 + 20);
    EXPECT_EQ(Int(doc, "CaptionArea"), 1);
    EXPECT_EQ(Int(doc, "CaptionsOn"), 1);
    EXPECT_EQ(TextOf(doc, "CaptionFont"), "Serif");
    // The line height is only required to be positive, so the test does not depend on the measures
    // of the font that is found.
    EXPECT_GT(Int(doc, "CaptionLineHeight"), 0);
    EXPECT_EQ(Int(doc, "SecondVideo"), 0) << "no second video on the timeline";

    captions.captionInsidePicture = 1;
    // The item covers the first second of the second video's stream. The model takes ownership
    // when it is inserted, so the pointer must not be used afterwards.
    auto second = std::make_unique<TimelineItem>();
    second->stream = StreamSecondVideo;
    second->end = Sec;
    project.model.InsertItem(std::move(second));
    doc = project.Describe(request);
    EXPECT_EQ(Int(doc, "OutputHeight"), 48) << "captions inside the picture take no room";
    EXPECT_EQ(Int(doc, "CaptionInsidePicture"), 1);
    EXPECT_EQ(Int(doc, "SecondVideo"), 1);
    // The item is still on the timeline here; the flag alone turns the row off.
    project.settings.general.layoutFlagB = 1;
    EXPECT_EQ(Int(project.Describe(request), "SecondVideo"), 0);
}

// A single page beside a video of a kind without a player keeps a fixed width for its
// list; add-ins see the player's control bar in the output height.
TEST(ProductionDescription, SinglePageCompanionWidthAndTheAddInsOutputSize)
{
    Described project;
    ProductionSettings& s = project.settings;
    s.outputList.singlePage = 1;
    // Both types get the same custom size, so a different width can only come from the type.
    s.companion.output.format.customWidth = 400;
    s.companion.output.format.customHeight = 90;
    DescriptionRequest request;
    request.outputPath = "/videos/out.avi";
    // Type 9 has a player and keeps the 400 from the settings. Type 3 has none, so the page's list
    // gets its fixed 186. The height of 90 is kept in both cases.
    for (const auto& [type, width] : {std::pair{9u, 400}, {3u, 186}}) {
        s.output.format.outputType = type;
        const MarkupDocument doc = project.Describe(request);
        EXPECT_EQ(Int(doc, "CompanionWidth"), width) << type;
        EXPECT_EQ(Int(doc, "CompanionHeight"), 90) << type;
    }

    // The loop above left type 3 in the settings; the control bar needs a player type, so 9 is set
    // again.
    s.output.format.outputType = 9;
    // The session holds the address of the settings, so switching the controls in the loop below
    // is seen by the host without a new session.
    ProductionSession session(request.outputPath, &project.model, &project.job, &s);
    const AddInHostCallbacks host(&session, nullptr);
    int width = 0, height = 0;
    // Without controls the add-in gets the picture's own 48 lines, with them the bar's height on
    // top. The width is fetched only because the call returns both.
    for (const auto& [controls, expected] : {std::pair{0, 48}, {1, 48 + kPlayerControlBarHeight}}) {
        s.playerPage.option2388 = controls;
        ASSERT_TRUE(host.OutputSize(&width, &height));
        EXPECT_EQ(height, expected) << controls;
    }
}

} // namespace
