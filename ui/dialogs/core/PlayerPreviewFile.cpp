#include "ui/dialogs/core/PlayerPreviewFile.h"

#include <algorithm>

#include "document/markup/MarkupFiles.h"
#include "document/settings/ProductionSettings.h"
#include "platform/files/PathHelpers.h"
#include "production/PlayerArea.h"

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

PlayerPreviewRequest FillPreviewDefaults(PlayerPreviewRequest request)
{
    if (!request.settings || !request.playerTemplate)
        return request;
    if (request.sideWidth == -1)
        request.sideWidth = kDefaultPreviewSide;
    if (request.sideHeight == -1)
        request.sideHeight = kDefaultPreviewSide;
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

OutputSizeLayout PreviewLayoutOf(const PlayerPreviewRequest& filled)
{
    OutputSizeLayout layout;
    if (!filled.settings || !filled.playerTemplate)
        return layout;
    layout.videoWidth = std::max(filled.width, 0);
    layout.videoHeight = std::max(filled.height, 0);
    const bool second = ShowsSecondArea(*filled.playerTemplate);
    const bool besideTheVideo =
        filled.playerTemplate->besideVideo || (second && !SecondAreaInset(filled.settings));
    if (second) {
        // Inset, the second area lies within the video: never over more than all of it.
        layout.secondWidth = besideTheVideo ? filled.sideWidth : std::min(filled.sideWidth, layout.videoWidth);
        layout.secondHeight = besideTheVideo ? filled.sideHeight : std::min(filled.sideHeight, layout.videoHeight);
    }
    layout.totalWidth = layout.videoWidth + (besideTheVideo ? layout.secondWidth : 0);
    layout.totalHeight = layout.videoHeight + BarOfPreview(filled);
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
    const OutputSizeLayout full = PreviewLayoutOf(FillPreviewDefaults(request));
    const int bar = BarOfPreview(request);
    const double across = double(request.controlSize.width) / std::max(full.totalWidth, 1);
    const double down = double(request.controlSize.height - bar) / std::max(full.totalHeight - bar, 1);
    const double scale = std::clamp(std::min(across, down), 0.0, 1.0);
    const auto scaled = [scale](int side) { return OutputSizeMath::Trunc(side * scale); };
    request.width = scaled(video.width);
    request.height = scaled(video.height);
    if (request.sideWidth > 0 && request.sideHeight > 0) {
        request.sideWidth = std::max(scaled(request.sideWidth), 1);
        request.sideHeight = std::max(scaled(request.sideHeight), 1);
    }
    return request;
}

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
    if (!CreateFolderPath(folder))
        return wxString();
    const wxString path = folder + filled.pageName;
    const wxString page = BuildPlayerPreviewPage(PreviewLayoutOf(filled), *filled.playerTemplate, *filled.settings,
                                                 filled.pictures, filled.title);
    return WriteFileText(path, page) ? path : wxString();
}
