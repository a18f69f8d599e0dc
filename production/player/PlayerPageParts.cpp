/*
 * Builds the optional pieces of a player page from its looks and holds the scripts that drive
 * them. The writer puts the start attributes on the player's frame, lays the start layer over its
 * areas and appends the closing window after the player. Markup and scripts meet only through
 * element ids and data attributes, so an id changed in one has to change in the other and in the
 * writer's style sheet. An empty string from a markup function means the page goes without that
 * part.
 */
#include "production/player/PlayerPageParts.h"

#include <algorithm>
#include <cctype>

#include "production/player/PageTemplate.h"
#include "production/player/PlayerArea.h"
#include "production/player/PlayerPageWriter.h"
#include "resources/StringTable.h"

namespace {

// The same string number as in PlayerPageWriter.cpp, so the start link and the bar's play button
// carry the same text.
constexpr int IDS_PLAYER_PLAY = 1212042;
constexpr int IDS_PLAYER_CLOSE = 1212046;
constexpr int IDS_PLAYER_OPEN_CLOSING_PAGE = 1212047;
constexpr int IDS_PLAYER_CLOSING_PAGE = 1212048;

// The names are classes of #start in the page's style sheet. "bottom" and "controls" align alike
// there; they differ by the rectangle StartLayerMarkup gives the layer. "centre" has no rule of
// its own, since #start centres its content by default.
const char* PlaceClass(StartTextPlace place)
{
    switch (place) {
    case StartTextPlace::Top: return "top";
    case StartTextPlace::Bottom: return "bottom";
    case StartTextPlace::OverControls: return "controls";
    case StartTextPlace::Centre: break;
    }
    return "centre";
}

// kPlayerStartScript compares only with "at-once"; under the other names the video waits for a
// click on the layer or for the player's controls.
const char* StartName(PlayerStart start)
{
    switch (start) {
    case PlayerStart::OnClick: return "on-click";
    case PlayerStart::WithText: return "with-text";
    case PlayerStart::ByViewer: return "by-viewer";
    case PlayerStart::AtOnce: break;
    }
    return "at-once";
}

wxString StartBoxMarkup(const PlayerStartBox& box, const PageAddress& address)
{
    // A width or height of zero or less becomes 1 pixel, which keeps the style valid; the style
    // sheet's max-width and max-height hold a large box within the layer.
    wxString style = wxString::Format("width:%dpx;height:%dpx", std::max(box.width, 1), std::max(box.height, 1));
    const wxString background = address(PlayerPageFileRole::StartBackground);
    if (!background.empty())
        style += ";background-image:url('" + background + "')";
    wxString inside;
    const wxString picture = address(PlayerPageFileRole::StartPicture);
    // The text wins: with both a text and a picture set, only the text is shown.
    if (!box.text.empty())
        inside += "<p id=\"start-box-text\">" + PageTemplate::EscapeMarkup(box.text) + "</p>\n";
    else if (!picture.empty())
        inside += "<img id=\"start-picture\" src=\"" + picture + "\" alt=\"\">\n";
    if (!box.caption.empty())
        inside += "<p id=\"start-caption\">" + PageTemplate::EscapeMarkup(box.caption) + "</p>\n";
    // The button is added even when the box has nothing else, so there is a visible thing to
    // click. The script listens on the whole layer, which the click reaches by bubbling.
    inside += "<button id=\"start-link\" type=\"button\">" +
              PageTemplate::EscapeMarkup(box.linkText.empty() ? LoadResourceString(IDS_PLAYER_PLAY) : box.linkText) +
              "</button>\n";
    return wxString::Format("<div id=\"start-box\" class=\"%s\" style=\"%s\">\n%s</div>\n",
                            box.framed ? "framed" : "plain", style, inside);
}

// The web address as the page opens it: a "www." address is taken as an https one.
wxString WebAddressOf(const wxString& text)
{
    return text.Contains("://") ? text : "https://" + text;
}

} // namespace

// Starts with a space because the frame template puts it straight after the id attribute.
// FromCDouble writes a decimal point in any locale, as the script's parseFloat needs: 2.5 seconds
// become "2.500".
wxString StartAttributes(const PlayerPageLooks& looks)
{
    return wxString::Format(" data-start=\"%s\" data-from=\"%s\"", StartName(looks.start),
                            wxString::FromCDouble(looks.startSeconds, 3));
}

// The cases are tried in order: a start text, then the start box, then the play sign, so a box
// replaces the sign of a player started by a click.
wxString StartLayerMarkup(const PlayerPageLooks& looks, const PlayerAreas& areas, const PageAddress& address)
{
    wxString inside;
    PixelRect place = areas.video;
    const char* placeClass = "centre";
    if (looks.start == PlayerStart::WithText) {
        inside = "<button id=\"start-link\" class=\"start-text\" type=\"button\">" +
                 PageTemplate::EscapeMarkup(looks.startText) + "</button>\n";
        // "OverControls" stretches the layer from the video's top to the bar's lower edge: with
        // the top at 0 and that edge at 520, it is 520 pixels high and the text sits at its
        // bottom, on the bar. Without a bar it stays at the bottom of the video.
        placeClass = PlaceClass(looks.startTextPlace);
        // Over the controls the text covers the bar, when the player has one.
        if (looks.startTextPlace == StartTextPlace::OverControls && areas.bar.height > 0)
            place = {areas.video.x, areas.video.y, areas.video.width, areas.bar.Bottom() - areas.video.y};
    } else if (looks.startBox.shown) {
        inside = StartBoxMarkup(looks.startBox, address);
    } else if (looks.start == PlayerStart::OnClick) {
        // The sign is a bare triangle character, so the label gives screen readers a word for it.
        inside = wxString::Format("<button id=\"start-link\" class=\"start-play\" type=\"button\" "
                                  "aria-label=\"%s\">&#9654;</button>\n",
                                  PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_PLAY)));
    }
    // No layer is written at all, which kPlayerStartScript allows for by testing the element
    // before it uses it.
    if (inside.empty())
        return wxString();
    return wxString::Format("<div id=\"start\" class=\"area %s\" style=\"%s\">\n%s</div>\n", placeClass,
                            PlayerAreaStyle(place), inside);
}

wxString ClosingPageOrigin(const PlayerPageLooks& looks)
{
    if (looks.closingPage.webAddress.empty())
        return wxString();
    const wxString address = WebAddressOf(looks.closingPage.webAddress);
    const wxString scheme = address.BeforeFirst(':').Lower();
    if (scheme != "http" && scheme != "https")
        return wxString();
    const wxString host = address.AfterFirst(':').Mid(2).BeforeFirst('/').BeforeFirst('?').BeforeFirst('#');
    // The result goes into the page's content policy, where a space or semicolon would end the
    // entry, so only letters, digits, dots, hyphens and colons pass. IsAscii comes first to keep
    // the value within what isalnum accepts.
    const bool plain = !host.empty() && std::all_of(host.begin(), host.end(), [](wxUniChar c) {
        return c.IsAscii() && (std::isalnum(static_cast<int>(c.GetValue())) || c == '.' || c == '-' || c == ':');
    });
    return plain && address.AfterFirst(':').StartsWith("//") ? scheme + "://" + host : wxString();
}

// The writer also takes an empty result as the sign to leave out the closing script and the
// policy's frame entry, so nothing but a complete window may be returned.
wxString ClosingPageMarkup(const PlayerPageLooks& looks, const PageAddress& address)
{
    const PlayerClosingPage& closing = looks.closingPage;
    if (!closing.shown)
        return wxString();
    wxString target;
    // A page beside the player has no origin of its own to check; its address is empty when no
    // file has that role. A web address counts only if ClosingPageOrigin accepts it, because the
    // policy would otherwise block the frame.
    if (closing.webAddress.empty())
        target = address(PlayerPageFileRole::ClosingPage);
    else if (!ClosingPageOrigin(looks).empty())
        target = PageTemplate::EscapeMarkup(WebAddressOf(closing.webAddress));
    if (target.empty())
        return wxString();
    // The address waits in data-src so that the frame loads nothing before the video has ended;
    // the script copies it to src. One percentage serves both sides: 50 gives half the browser
    // window's width and half its height. The target is passed twice, for the frame and for the
    // link, and the arguments must keep the order of the placeholders.
    return wxString::Format(
        "<div id=\"closing\" hidden data-delay=\"%d\" style=\"width:%d%%;height:%d%%\">\n"
        "<iframe id=\"closing-frame\" data-src=\"%s\" title=\"%s\"></iframe>\n"
        "<p><a id=\"closing-open\" href=\"%s\" target=\"_blank\" rel=\"noopener\">%s</a>\n"
        "<button id=\"closing-close\" type=\"button\">%s</button></p>\n</div>\n",
        closing.delaySeconds, closing.sizePercent, closing.sizePercent, target,
        PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_CLOSING_PAGE)), target,
        PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_OPEN_CLOSING_PAGE)),
        PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_CLOSE)));
}

// Starts the video as the looks ask: at once (muted until the visitor's first click or
// key when the browser refuses sound without one), or on a click on the start layer,
// from its time; the layer goes once the video plays, however it was started.
const char* const kPlayerStartScript = R"PAGE(<script>
(function () {
  var player = document.getElementById('player');
  var video = document.getElementById('main-video');
  var layer = document.getElementById('start');
  var from = parseFloat(player.getAttribute('data-from')) || 0;
  var begun = false;
  function begin() {
    if (layer) layer.hidden = true;
    if (!begun && from > 0 && video.currentTime < from) video.currentTime = from;
    begun = true;
  }
  function unmuteOnGesture() {
    function unmute() {
      video.muted = false;
      document.removeEventListener('pointerdown', unmute, true);
      document.removeEventListener('keydown', unmute, true);
    }
    document.addEventListener('pointerdown', unmute, true);
    document.addEventListener('keydown', unmute, true);
  }
  function play() {
    begin();
    var playing = video.play();
    if (playing) playing.catch(function () {
      video.muted = true;
      unmuteOnGesture();
      video.play().catch(function () {});
    });
  }
  video.addEventListener('play', begin);
  if (layer) layer.addEventListener('click', play);
  if (player.getAttribute('data-start') === 'at-once') play();
})();
</script>
)PAGE";

// Opens the closing page's window its wait after the video ended; playing again or its
// close button closes it.
const char* const kPlayerClosingScript = R"PAGE(<script>
(function () {
  var video = document.getElementById('main-video');
  var closing = document.getElementById('closing');
  var frame = document.getElementById('closing-frame');
  var delay = parseFloat(closing.getAttribute('data-delay')) || 0;
  var timer = 0;
  video.addEventListener('ended', function () {
    timer = setTimeout(function () {
      if (!frame.getAttribute('src')) frame.setAttribute('src', frame.getAttribute('data-src'));
      closing.hidden = false;
    }, delay * 1000);
  });
  video.addEventListener('play', function () { clearTimeout(timer); closing.hidden = true; });
  document.getElementById('closing-close').addEventListener('click', function () { closing.hidden = true; });
})();
</script>
)PAGE";

// Scales the player to the browser's window, keeping its proportions, in the middle.
const char* const kPlayerFillScript = R"PAGE(<script>
(function () {
  var player = document.getElementById('player');
  var width = player.offsetWidth, height = player.offsetHeight;
  function fit() {
    var scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    player.style.transform = 'translate(' + (window.innerWidth - width * scale) / 2 + 'px,' +
      (window.innerHeight - height * scale) / 2 + 'px) scale(' + scale + ')';
  }
  window.addEventListener('resize', fit);
  fit();
})();
</script>
)PAGE";
