/*
 * Lays out the preview player and writes it as one HTML page, then reads back the messages that
 * page posts. The layout and template become a shape, PlacePlayerAreas turns the shape into
 * rectangles, and each rectangle becomes an absolutely placed div. The page's script reports the
 * size of its video area and then that it is ready; ParsePlayerPreviewCommand accepts those two
 * forms. The script and the parser share the message wording, so a change to one needs the same
 * change in the other.
 */
#include "ui/dialogs/core/PlayerPreviewPage.h"

#include <algorithm>

#include <wx/tokenzr.h>

#include "document/settings/ProductionSettings.h"
#include "production/player/PageTemplate.h"
#include "production/player/PlayerColourSchemes.h"
#include "production/player/PlayerPageWriter.h"

namespace {

// Holds a reported side well inside int, so the casts from long lose nothing.
constexpr long kLargestReportedSide = 100000;

wxString Box(const char* id, const PixelRect& rect, const wxString& picture)
{
    wxString style = PlayerAreaStyle(rect);
    // Without a picture the area shows the plain accent colour from the page's .area rule.
    if (!picture.empty())
        style += wxString::Format(";background-image:url('%s')", PageTemplate::EscapeAddress(picture));
    return wxString::Format("<div id=\"%s\" class=\"area\" style=\"%s\"></div>\n", id, style);
}

} // namespace

wxString BuildPlayerPreviewPage(const OutputSizeLayout& layout, const PlayerLayoutTemplate& layoutTemplate,
                                const ProductionSettings& settings, const PlayerPreviewPictures& pictures,
                                const wxString& title)
{
    PlayerAreaShape shape;
    shape.video = layout.Video();
    shape.second = layout.Second();
    // A template with only secondStream gets no box of its own here.
    shape.secondShown = layoutTemplate.besideVideo || layoutTemplate.secondArea;
    shape.besideVideo = layoutTemplate.besideVideo;
    shape.inset = SecondAreaInset(&settings);
    // A bar of height 0 also drops the bar's div further down.
    shape.bar = layoutTemplate.noControlBar ? 0 : PlayerBarHeight(&settings);
    const PlayerAreas placed = PlacePlayerAreas(shape);

    wxString areas = Box("video", placed.video, pictures.videoFile);
    if (shape.secondShown)
        areas += Box("second", placed.second, pictures.secondFile);
    if (placed.bar.height > 0)
        areas += Box("bar", placed.bar, wxString());

    // The arguments must keep the order of the placeholders, with the channel name given twice,
    // and a literal percent sign in the CSS is written doubled. The script posts the video area
    // before ready, so a receiver taking messages in order knows the size by then.
    return wxString::Format(
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n%s<style>\n"
        "body{margin:0;background:var(--fw-background);color:var(--fw-text);overflow:hidden}\n"
        "#player{position:relative;width:%dpx;height:%dpx;background:var(--fw-background)}\n"
        ".area{position:absolute;background:var(--fw-accent) center/100%% 100%% no-repeat}\n"
        "#bar{background:var(--fw-bar)}\n</style>\n</head>\n<body>\n<div id=\"player\">\n%s</div>\n<script>\n"
        "(function () {\n"
        "  function post(text) {\n"
        "    var handlers = window.webkit && window.webkit.messageHandlers;\n"
        "    if (handlers && handlers.%s) handlers.%s.postMessage(text);\n"
        "  }\n"
        "  var video = document.getElementById('video');\n"
        "  post('videoArea ' + video.offsetWidth + ' ' + video.offsetHeight);\n"
        "  post('ready');\n"
        "})();\n</script>\n</body>\n</html>\n",
        PageTemplate::EscapeMarkup(title), PlayerSchemeStyle(settings), layout.totalWidth, layout.totalHeight, areas,
        kPlayerPreviewChannel, kPlayerPreviewChannel);
}

std::optional<PlayerPreviewCommand> ParsePlayerPreviewCommand(const wxString& message)
{
    if (message == "ready")
        return PlayerPreviewCommand{};
    // The '\0' turns off wxSplit's escape character. Two spaces in a row give an empty word, so
    // such a message fails the count of three.
    const wxArrayString words = wxSplit(message, ' ', '\0');
    if (words.size() != 3 || words[0] != "videoArea")
        return std::nullopt;
    long width = 0;
    long height = 0;
    // The whole word must be a number: "videoArea 640 480" gives 640 x 480, while "640px" is
    // refused. Zero is accepted.
    if (!words[1].ToCLong(&width) || !words[2].ToCLong(&height) || width < 0 || height < 0 ||
        width > kLargestReportedSide || height > kLargestReportedSide)
        return std::nullopt;
    PlayerPreviewCommand command;
    command.kind = PlayerPreviewCommand::VideoArea;
    command.size = {int(width), int(height)};
    return command;
}
