// The production described piece by piece: the overlay objects each piece shows and
// the captions of each piece.
#include "production/ProductionDescription.h"

#include "document/MarkupDocument.h"
#include "document/media/OverlayObjectElements.h"
#include "model/OverlayObject.h"
#include "playback/TimelineRenderer.h"

namespace {

using Type = MarkupValueType;

void WriteSpan(MarkupDocument& doc, const DescriptionSpan& span)
{
    doc.WriteValue("Start", Type::Int64, span.start);
    doc.WriteValue("End", Type::Int64, span.end);
}

} // namespace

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
        for (const auto& object : renderer.overlayObjects)
            if (object && object->GetStart() < piece.end && object->GetEnd() > piece.start)
                WriteOverlayObject(*object, doc);
        doc.EndElement("OverlayPiece");
    }
    doc.EndElement("OverlayPieces");
}

void ProductionDescription::WriteCaptionPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                                               const std::vector<DescriptionSpan>& pieces) const
{
    doc.BeginElement("CaptionPieces");
    for (const DescriptionSpan& piece : pieces) {
        doc.BeginElement("CaptionPiece");
        MarkupDocument state;
        renderer.SaveState(state, false, piece.start, piece.end);
        doc.BeginElement("CaptionState");
        doc.AppendDocument(state);
        doc.EndElement("CaptionState");
        doc.WriteText("CaptionText", state.Text());
        doc.EndElement("CaptionPiece");
    }
    doc.EndElement("CaptionPieces");
}
