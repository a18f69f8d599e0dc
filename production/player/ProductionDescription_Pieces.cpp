// The production described piece by piece: the overlay objects, the annotations and
// the captions each piece shows.
#include "production/player/ProductionDescription.h"

#include "document/markup/MarkupDocument.h"
#include "document/output/OutputNaming.h"
#include "document/settings/ProductionSettings.h"
#include "model/overlays/AnnotationElement.h"
#include "document/media/OverlayObjectElements.h"
#include "model/overlays/OverlayObject.h"
#include "playback/renderer/TimelineRenderer.h"
#include "production/player/AnnotationQuestionMarkup.h"
#include "production/session/ProductionSession.h"

namespace {

using Type = MarkupValueType;

// Adds the two rows to whichever element is open, so the caller must have begun one. The times are
// those of the whole timeline, not counted from the piece.
void WriteSpan(MarkupDocument& doc, const DescriptionSpan& span)
{
    doc.WriteValue("Start", Type::Int64, span.start);
    doc.WriteValue("End", Type::Int64, span.end);
}

// The annotations shown in span, their times counted from its start; options are the
// list's two annotation choices and the one the caller picked.
MarkupDocument DescribeAnnotations(const TimelineRenderer& renderer, const DescriptionSpan& span,
                                   const OutputListSettings& list, int chosenOption)
{
    // Built as a separate document, which the caller appends inside the piece it has open.
    MarkupDocument described;
    described.BeginElement("Annotations");
    described.WriteValue("ListOption6", Type::Int32, list.ownFolderOption5);
    described.WriteValue("ListOption7", Type::Int32, list.ownFolderOption6);
    described.WriteValue("ChosenOption", Type::Int32, chosenOption);
    for (const auto& element : renderer.annotationElements) {
        // The span includes its start and excludes its end, so an annotation on the border of two
        // pieces appears once: with pieces 0 to 50 and 50 to 90, one at time 50 goes to the
        // second, with Time 0. The -1 for a null element only avoids dereferencing it; the test
        // below skips it.
        const int64_t time = element ? element->GetTime() : -1;
        if (!element || time < span.start || time >= span.end)
            continue;
        described.BeginElement("Annotation");
        described.WriteValue("Id", Type::Int32, element->GetId());
        described.WriteValue("Time", Type::Int64, time - span.start);
        // Pixels of the output frame; -1 has the player centre the element.
        described.WriteValue("PositionX", Type::Int32, element->positionX);
        described.WriteValue("PositionY", Type::Int32, element->positionY);
        // The pairs hold pointers to the texts, so the strings are not copied into the list. The
        // order here is the order of the rows.
        for (const auto& [name, text] : {std::pair{"Title", &element->title},
                                         {"Text", &element->text},
                                         {"Description", &element->description},
                                         {"Link", &element->link},
                                         {"Category", &element->category}})
            described.WriteText(name, *text);
        // Each question as the player shows it: the same block its preview shows.
        described.BeginElement("Questions");
        for (size_t index = 0; index < element->subRecords.size(); ++index) {
            const AnnotationSubRecord& question = element->subRecords[index];
            described.BeginElement("Question");
            described.WriteValue("Kind", Type::Int32, question.kind);
            // Questions are numbered from 1 within their annotation, hence the added one.
            described.WriteText("Markup", questionmarkup::QuestionBlock(*element, question, int(index) + 1));
            described.EndElement("Question");
        }
        described.EndElement("Questions");
        described.EndElement("Annotation");
    }
    described.EndElement("Annotations");
    return described;
}

} // namespace

// Writes one element per piece, including pieces without annotations, so their positions still
// match the list Write passed in. The request supplies the output path for the title and the
// option written as ChosenOption.
void ProductionDescription::WriteAnnotationPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                                                  const std::vector<DescriptionSpan>& pieces,
                                                  const DescriptionRequest& request) const
{
    const ProductionSettings& settings = *m_session.settings;
    const CodecSettings& rate = settings.output.format.videoFrameRate;
    wxString title;
    SplitOutputPath(request.outputPath, &title, nullptr, &settings);
    doc.BeginElement("AnnotationPieces");
    for (size_t i = 0; i < pieces.size(); ++i) {
        doc.BeginElement("AnnotationPiece");
        // A lone piece carries the plain title, while several are numbered from 1: the title Demo
        // with two pieces gives "Demo 1" and "Demo 2".
        doc.WriteText("Name", pieces.size() == 1 ? title : wxString::Format("%s %zu", title, i + 1));
        // The rate goes out as the two numbers from the settings, neither rounded nor replaced
        // when zero, unlike the OutputRate row that Write makes from the same setting.
        doc.WriteValue("RateNumerator", Type::UInt32, rate.rate);
        doc.WriteValue("RateDenominator", Type::UInt32, rate.divisor);
        doc.AppendDocument(DescribeAnnotations(renderer, pieces[i], settings.outputList, request.option4));
        doc.BeginElement("AnnotationLook");
        doc.WriteValue("Opacity", Type::Int32, settings.playerPage.annotationOpacity);
        doc.EndElement("AnnotationLook");
        doc.EndElement("AnnotationPiece");
    }
    doc.EndElement("AnnotationPieces");
}

// Pieces without objects still get their element with span and size. The size is the same for each
// piece, because it is the output size Write settled on, not something measured per piece.
void ProductionDescription::WriteOverlayPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                                               const std::vector<DescriptionSpan>& pieces, int outputWidth,
                                               int outputHeight) const
{
    doc.BeginElement("OverlayPieces");
    for (const DescriptionSpan& piece : pieces) {
        doc.BeginElement("OverlayPiece");
        WriteSpan(doc, piece);
        // Objects keep their places in project pixels; the player scales them to this size.
        doc.WriteValue("Width", Type::Int32, outputWidth);
        doc.WriteValue("Height", Type::Int32, outputHeight);
        // An object belongs to each piece it overlaps: one from 40 to 60 is written in both 0 to
        // 50 and 50 to 90, while one ending exactly at 50 is only in the first. The object is
        // written without the piece's start being passed along, so a reader needs the span above
        // to place it.
        for (const auto& object : renderer.overlayObjects)
            if (object && object->GetStart() < piece.end && object->GetEnd() > piece.start)
                WriteOverlayObject(*object, doc);
        doc.EndElement("OverlayPiece");
    }
    doc.EndElement("OverlayPieces");
}

// Write calls this only when captions are enabled and the renderer has some. A piece in which no
// caption falls still gets its element.
void ProductionDescription::WriteCaptionPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                                               const std::vector<DescriptionSpan>& pieces) const
{
    doc.BeginElement("CaptionPieces");
    for (const DescriptionSpan& piece : pieces) {
        doc.BeginElement("CaptionPiece");
        // A fresh document for each piece keeps the captions of one piece from running into the
        // next.
        MarkupDocument state;
        renderer.SaveState(state, false, piece.start, piece.end);
        doc.BeginElement("CaptionState");
        doc.AppendDocument(state);
        doc.EndElement("CaptionState");
        // The same state is written a second time as plain text, so the elements and the text
        // describe the same captions. This relies on the append above leaving the state's content
        // in place.
        doc.WriteText("CaptionText", state.Text());
        doc.EndElement("CaptionPiece");
    }
    doc.EndElement("CaptionPieces");
}
