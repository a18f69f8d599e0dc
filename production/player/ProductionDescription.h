#pragma once
// The description of a production that packaged player outputs carry beside them: one
// element-tree document with the production's files, sizes, frame rates, durations,
// chapters and captions, as the player page reads them.
//
// Built on the batch thread by the finishing stage from the session's settings and
// the renderer copy of its export job.
#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "production/player/DescriptionSpans.h"

class MarkupDocument;
class ProductionSession;
struct RendererOutputSettings;
class TimelineRenderer;

struct DescriptionRequest {
    wxString outputPath;
    TimelineRenderer* renderer = nullptr; // none: the renderer's values are 0
    int option4 = 0, option5 = 0, option6 = 0, option7 = 0, option8 = 0, option10 = 0;
    int chapterIndex = -1; // -1: the whole production
    // When set, these sizes stand for the output and companion sizes.
    bool overrideGeometry = false;
    int outputWidth = 0, outputHeight = 0, companionWidth = 0, companionHeight = 0;
    bool save = false; // also write the document beside the output
};

class ProductionDescription {
public:
    static constexpr const char* RootElement = "ProductionDescription";
    static constexpr const char* VersionName = "DescriptionVersion";
    static constexpr const char* VersionText = "6.0.2";
    // The name of each output kind's value, as the add-ins' kind lists name it.
    static constexpr const char* KindValueName = "Kind";
    // Without a frame rate anywhere, the player runs at this rate.
    static constexpr double DefaultFrameRate = 15.0;
    // The writer line's name for this program and the format it names.
    static constexpr const char* WriterName = "Framewright";
    static constexpr int WriterFormat = 6;
    // Which player the description is laid out for.
    static constexpr const char* PlayerKind = "framewright-player";
    // The narrowest player and its left edge on the page.
    static constexpr int MinimumPlayerWidth = 320;
    static constexpr int PlayerLeft = 0;

    explicit ProductionDescription(const ProductionSession& session) : m_session(session) {}

    // Replaces document with the description; with request.save also writes it to the
    // output's folder (and sub-folder) under the description file name.
    void Write(MarkupDocument* document, const DescriptionRequest& request) const;
    // Where Write saves the description of outputPath.
    wxString SavedPath(const wxString& outputPath) const;

private:
    // The page names, the output path and the sizes of the extra outputs
    // (ProductionDescription_Settings.cpp, like the two below).
    void WriteHeadRows(MarkupDocument& doc, const wxString& outputPath) const;
    // The player's colours, its two pages and the address its link goes to.
    void WritePlayerPageRows(MarkupDocument& doc, const wxString& outputPath) const;
    // The production options the player page reads.
    // captionSettings: the renderer's caption and overlay choices, or null.
    void WriteOptions(MarkupDocument& doc, const RendererOutputSettings* captionSettings) const;
    // The player's area on the page: its control bar, the companion below it and
    // what is left for the page around them (sizes as the description states them).
    void WritePlayerAreaRows(MarkupDocument& doc, int outputHeight, int companionWidth, int companionHeight,
                             const DescriptionRequest& request) const;
    // The option value and the fixed length the progress list was handed.
    void WriteProgressRows(MarkupDocument& doc) const;
    // The labels the player shows, in the user's language.
    static void WritePlayerLabels(MarkupDocument& doc);
    // Per piece, the overlay objects shown in it and the size their places refer to;
    // and the captions of each piece (ProductionDescription_Pieces.cpp).
    void WriteOverlayPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                            const std::vector<DescriptionSpan>& pieces, int outputWidth, int outputHeight) const;
    // Per piece, the annotations shown in it and the rate their times refer to.
    void WriteAnnotationPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                               const std::vector<DescriptionSpan>& pieces, const DescriptionRequest& request) const;
    void WriteCaptionPieces(MarkupDocument& doc, TimelineRenderer& renderer,
                            const std::vector<DescriptionSpan>& pieces) const;
    // The properties, output kinds and files the production writes.
    void WriteOutputs(MarkupDocument& doc) const;

    const ProductionSession& m_session;
};
