/*
 * Writes a page that previews a player template inside a control of a given size.
 * ProducePreviewFile fills the open values of the request with FillPreviewDefaults, turns the
 * result into area sizes with PreviewLayoutOf, and writes the page built from them into the
 * request's folder. FitPreviewRequest is a separate step that shrinks real video and second-area
 * sizes to the control and returns a request with those sizes set. A request without settings or a
 * template passes through the helpers without being filled or scaled.
 */
#include "ui/dialogs/core/PlayerPreviewFile.h"

#include <algorithm>

#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "production/player/PlayerArea.h"

namespace {

bool ShowsSecondArea(const PlayerLayoutTemplate& layoutTemplate)
{
    return layoutTemplate.besideVideo || layoutTemplate.secondArea;
}

int BarOfPreview(const PlayerPreviewRequest& request)
{
    return request.playerTemplate->noControlBar ? 0 : PlayerBarHeight(request.settings);
}

} // namespace

// A value of -1 asks for the default. The side sizes must be settled first, because the default
// width is what they leave: a 400 wide control with a 100 wide second area gives a 300 wide video.
PlayerPreviewRequest FillPreviewDefaults(PlayerPreviewRequest request)
{
    if (!request.settings || !request.playerTemplate)
        return request;
    if (request.sideWidth == -1)
        request.sideWidth = kDefaultPreviewSide;
    if (request.sideHeight == -1)
        request.sideHeight = kDefaultPreviewSide;
    // One side below 1 means no second area, so both become 0 and no half-empty size is passed on.
    if (request.sideWidth < 1 || request.sideHeight < 1)
        request.sideWidth = request.sideHeight = 0;
    if (request.width == -1)
        request.width = request.controlSize.width -
                        (ShowsSecondArea(*request.playerTemplate) ? request.sideWidth : 0);
    if (request.height == -1)
        request.height = request.controlSize.height - BarOfPreview(request) -
                         GetPlayerAreaExtra(request.settings->playerPage);
    if (request.pageName.empty())
        request.pageName = kDefaultPreviewPage;
    return request;
}

// Expects a request that went through FillPreviewDefaults, since a remaining -1 would be used as a
// size. Without settings or a template the area and total sizes stay 0.
OutputSizeLayout PreviewLayoutOf(const PlayerPreviewRequest& filled)
{
    OutputSizeLayout layout;
    if (!filled.settings || !filled.playerTemplate)
        return layout;
    PlayerAreaShape shape;
    shape.video = {filled.width, filled.height};
    shape.second = {filled.sideWidth, filled.sideHeight};
    shape.secondShown = ShowsSecondArea(*filled.playerTemplate);
    shape.besideVideo = filled.playerTemplate->besideVideo;
    shape.inset = SecondAreaInset(filled.settings);
    shape.bar = BarOfPreview(filled);
    const PlayerAreas areas = PlacePlayerAreas(shape);
    layout.videoWidth = areas.video.width;
    layout.videoHeight = areas.video.height;
    layout.secondWidth = areas.second.width;
    layout.secondHeight = areas.second.height;
    layout.totalWidth = areas.total.width;
    layout.totalHeight = areas.total.height;
    return layout;
}

PlayerPreviewRequest FitPreviewRequest(PlayerPreviewRequest request, FrameSize video, FrameSize second)
{
    if (!request.settings || !request.playerTemplate || video.width <= 0 || video.height <= 0)
        return request;
    request.width = video.width;
    request.height = video.height;
    request.sideWidth = ShowsSecondArea(*request.playerTemplate) ? second.width : 0;
    request.sideHeight = ShowsSecondArea(*request.playerTemplate) ? second.height : 0;
    // Lays the areas out at full size first, to learn the total that has to fit the control.
    const OutputSizeLayout full = PreviewLayoutOf(FillPreviewDefaults(request));
    const int bar = BarOfPreview(request);
    const double across = double(request.controlSize.width) / std::max(full.totalWidth, 1);
    // The bar keeps its height while the areas shrink, so it is taken off both sides. With a 40
    // high bar, an 800 x 440 total in a 400 x 340 control gives across 0.5 and down 300 / 400 =
    // 0.75; the smaller one, 0.5, turns a 640 x 400 video into 320 x 200.
    const double down = double(request.controlSize.height - bar) / std::max(full.totalHeight - bar, 1);
    // The upper bound keeps small videos from being enlarged, and the lower one turns a control
    // shorter than the bar into scale 0.
    const double scale = std::clamp(std::min(across, down), 0.0, 1.0);
    const auto scaled = [scale](int side) { return OutputSizeMath::Trunc(side * scale); };
    request.width = scaled(video.width);
    request.height = scaled(video.height);
    if (request.sideWidth > 0 && request.sideHeight > 0) {
        // A side that scaled down to 0 would make FillPreviewDefaults drop the whole second area,
        // so at least 1 is kept.
        request.sideWidth = std::max(scaled(request.sideWidth), 1);
        request.sideHeight = std::max(scaled(request.sideHeight), 1);
    }
    return request;
}

// Returns the path of the written page, or an empty string when the request is incomplete, the
// page name is refused, or the folder or file cannot be written.
wxString ProducePreviewFile(const PlayerPreviewRequest& request)
{
    if (!request.settings || !request.playerTemplate || request.controlSize.width <= 0 ||
        request.controlSize.height <= 0 || request.folder.empty())
        return wxString();
    const PlayerPreviewRequest filled = FillPreviewDefaults(request);
    // The name comes with the request: it may name a page in the folder, never another place.
    if (GetFileNameOfPath(filled.pageName) != filled.pageName || filled.pageName == "." || filled.pageName == "..")
        return wxString();
    const wxString folder = WithTrailingSeparator(filled.folder);
    // Runs after the name check, so a refused name leaves no new folder behind.
    if (!CreateFolderPath(folder))
        return wxString();
    const wxString path = folder + filled.pageName;
    const wxString page = BuildPlayerPreviewPage(PreviewLayoutOf(filled), *filled.playerTemplate, *filled.settings,
                                                 filled.pictures, filled.title);
    return WriteFileText(path, page) ? path : wxString();
}
