/*
 * Builds the HTML page that plays a produced video and writes it to the path derived from the
 * video's. The settings are first turned into looks and into the rectangles of the player's areas;
 * from these come the bar, the second area, the start layer and the closing window, which are
 * filled into the frame and then into the page. The templates, the style sheet and the scripts
 * depend on each other's ids and classes. A video that browsers cannot play gets a page with a
 * note and a link instead, without a player or scripts.
 */
#include "production/player/PlayerPageWriter.h"

#include "document/output/FileNameText.h"
#include "document/markup/MarkupFiles.h"
#include "document/output/OutputNaming.h"
#include "document/settings/ProductionSettings.h"
#include "document/settings/SettingsRoles.h"
#include "platform/files/PathHelpers.h"
#include "production/player/PageTemplate.h"
#include "production/player/PlayerAnnotationBlock.h"
#include "production/player/PlayerArea.h"
#include "production/player/PlayerColourSchemes.h"
#include "production/player/PlayerPageLooks.h"
#include "production/player/PlayerPageParts.h"
#include "resources/StringTable.h"

namespace {

constexpr int IDS_PLAYER_NEEDS_PLUGIN = 1212011;
constexpr int IDS_PLAYER_CONTENTS = 1212041;
constexpr int IDS_PLAYER_PLAY = 1212042;
constexpr int IDS_PLAYER_PAUSE = 1212043;
constexpr int IDS_PLAYER_POSITION = 1212044;
constexpr int IDS_PLAYER_VOLUME = 1212045;

// The whole page. The colours are custom properties on :root so that a colour scheme
// given after them replaces them; the page loads nothing but the files beside it.
constexpr const char* kPlayerPage = R"PAGE(<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="default-src 'none'; media-src 'self'; img-src 'self'; style-src 'self' 'unsafe-inline'; script-src 'self' 'unsafe-inline'{{framePolicy}}">
<title>{{title}}</title>
<style>
:root{--fw-background:#1e1e1e;--fw-text:#e8e8e8;--fw-accent:#7fb2e5;--fw-bar:#505050;--fw-page-text:#e8e8e8;--fw-link:#7fb2e5;--fw-bar-text:#e8e8e8}
body{margin:0;padding:12px;background:var(--fw-background);color:var(--fw-page-text);font:14px sans-serif}
h1{margin:0 0 10px;font-size:18px;font-weight:600}
#player{position:relative;width:{{totalWidth}}px;height:{{totalHeight}}px;background:#000}
.area{position:absolute;overflow:hidden;box-sizing:border-box}
.area video{display:block;width:100%;height:100%;background:#000}
#second{overflow:auto;background:var(--fw-background)}
#bar{display:flex;align-items:center;gap:6px;padding:0 6px;background:var(--fw-bar);color:var(--fw-bar-text)}
#bar button{flex:none;padding:2px 6px;border:1px solid var(--fw-bar-text);border-radius:3px;background:transparent;color:var(--fw-bar-text);font:inherit;font-size:{{buttonFont}}px;cursor:pointer}
#play{display:inline-grid}
#play span{grid-area:1/1}
#play.playing .play,#play:not(.playing) .pause{visibility:hidden}
#bar input{flex:1 1 24px;min-width:24px;margin:0;accent-color:var(--fw-accent)}
#bar #volume{flex:0 1 64px}
#bar-text{flex:0 1 auto;min-width:0;overflow:hidden;white-space:nowrap;text-overflow:ellipsis}
#time{flex:0 1 auto;display:inline-grid;justify-items:end;min-width:0;overflow:hidden;font-size:12px;font-variant-numeric:tabular-nums;white-space:nowrap}
#time>span,#time::after{grid-area:1/1}
#time::after{content:attr(data-room);visibility:hidden}
#contents{max-width:{{totalWidth}}px;margin-top:10px}
#second #contents{margin:0;padding:8px}
#contents h2{margin:0 0 6px;font-size:15px}
#contents ol{margin:0;padding-left:22px}
#contents button{padding:2px 0;border:0;background:none;color:var(--fw-link);font:inherit;text-align:left;cursor:pointer}
#contents button:hover,#contents button:focus{text-decoration:underline}
#contents button.current{color:var(--fw-page-text);font-weight:600;text-decoration:underline 3px var(--fw-accent)}
a{color:var(--fw-link)}
.note{max-width:40em}
[hidden]{display:none!important}
#page-picture{display:block;max-width:{{totalWidth}}px;margin:0 0 10px}
#bar-picture{flex:none;height:calc(100% - 8px)}
#start{display:flex;justify-content:center;align-items:center;z-index:2;cursor:pointer}
#start.top{align-items:flex-start}
#start.bottom,#start.controls{align-items:flex-end}
#start .start-text{max-width:90%;margin:8px;padding:6px 12px;border:0;border-radius:4px;background:var(--fw-bar);color:var(--fw-bar-text);font:inherit;font-size:16px;white-space:pre-wrap;cursor:pointer}
#start .start-play{width:64px;height:64px;border:0;border-radius:50%;background:var(--fw-bar);color:var(--fw-bar-text);font-size:28px;cursor:pointer}
#start-box{box-sizing:border-box;max-width:100%;max-height:100%;display:flex;flex-direction:column;justify-content:center;align-items:center;gap:6px;padding:8px;overflow:hidden;background:var(--fw-background) center/cover no-repeat;color:var(--fw-page-text)}
#start-box.framed{border:2px solid var(--fw-accent)}
#start-box p{margin:0;text-align:center}
#start-picture{max-width:100%;min-height:0;flex:1 1 auto;object-fit:contain}
#start-link{flex:none;font:inherit;cursor:pointer}
#closing{position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);z-index:5;display:flex;flex-direction:column;box-sizing:border-box;padding:6px;background:var(--fw-background);border:1px solid var(--fw-accent)}
#closing iframe{flex:1 1 auto;border:0;background:#fff}
#closing p{margin:6px 0 0;display:flex;justify-content:space-between;align-items:center}
body.fill{padding:0;overflow:hidden}
body.fill #player{transform-origin:0 0}
body.fill>h1,body.fill>#page-picture,body.fill>#contents{display:none}
</style>
{{schemeStyle}}</head>
<body{{bodyClass}}>
{{pagePicture}}{{heading}}{{player}}
{{contents}}
{{closing}}
{{script}}
</body>
</html>
)PAGE";

// Placeholders that stand directly against an attribute, such as the poster, the loop and the
// native controls, get values that bring their own leading space or are empty. The areas are
// placed absolutely inside #player, while {{overVideo}} sits within the video's own area and so
// shares its corner. The start layer comes last and has a z-index, which puts it above the bar
// when it reaches over it.
constexpr const char* kPlayerFrame = R"PAGE(<div id="player"{{startAttributes}}>
<div id="video" class="area" style="{{videoPlace}}">
<video id="main-video" src="{{video}}" preload="{{preload}}"{{poster}}{{loop}} playsinline{{nativeControls}}></video>
{{overVideo}}</div>
{{second}}
{{bar}}
{{start}}</div>
)PAGE";

// Both labels are always in the button, stacked in one grid cell, and the style sheet hides one of
// them by the "playing" class that the script toggles. The button therefore keeps the width of the
// longer label and the controls beside it do not move.
constexpr const char* kPlayerBar = R"PAGE(<div id="bar" class="area" style="{{barPlace}}">
{{barPicture}}<button id="play" type="button"><span class="play">{{play}}</span><span class="pause">{{pause}}</span></button>
{{controls}}</div>
)PAGE";

// Plays, seeks and follows the chapters; the companion video keeps to the main one.
constexpr const char* kPlayerScript = R"PAGE(<script>
(function () {
  var video = document.getElementById('main-video');
  var companion = document.getElementById('companion-video');
  var play = document.getElementById('play');
  var position = document.getElementById('position');
  var time = document.getElementById('time');
  var entries = Array.prototype.slice.call(document.querySelectorAll('#contents button'));
  var ownFile = video.getAttribute('src');
  function clock(seconds) {
    seconds = isFinite(seconds) ? Math.floor(seconds) : 0;
    var rest = seconds % 60;
    return Math.floor(seconds / 60) + ':' + (rest < 10 ? '0' : '') + rest;
  }
  // The companion video keeps to the main one's time. Paused, it is put where the main
  // video stands; playing, once off by more than a frame it is sent ahead of the main
  // video by what such a jump takes it (learnt from the jump before), so that it lands
  // level with it while the main video plays on.
  var lead = 0.1;
  var landing = false;
  // Pausing comes first: a pause that finds the companion still on its way to a place
  // must stop it all the same, and its own arrival puts it level again.
  function follow() {
    if (!companion || !(companion.duration > 0)) return;
    if (companion.paused !== video.paused && video.currentTime < companion.duration) {
      if (video.paused) companion.pause();
      else companion.play().catch(function () {});
    }
    if (companion.seeking) return;
    if (companion.playbackRate !== video.playbackRate) companion.playbackRate = video.playbackRate;
    var playing = !video.paused && !video.seeking;
    var drift = companion.currentTime - video.currentTime;
    if (landing && playing && !companion.paused) lead = Math.max(0, Math.min(1, lead - drift));
    landing = false;
    if (Math.abs(drift) > (playing ? 0.04 : 0.01) && video.currentTime < companion.duration) {
      companion.currentTime = Math.min(video.currentTime + (playing ? lead : 0), companion.duration);
      landing = playing;
    }
  }
  function followEachFrame() {
    follow();
    video.requestVideoFrameCallback(followEachFrame);
  }
  // The slider follows the video, except while the user holds its knob or a seek is on
  // its way: read back then, the video's time would put the knob back where it was.
  var dragging = false;
  function placeSlider() {
    if (position && video.duration > 0) position.value = String(Math.round(video.currentTime / video.duration * 1000));
  }
  function show() {
    if (play) play.classList.toggle('playing', !video.paused);
    if (time) {
      // The time keeps the room of the longest text the video can show, so the controls
      // beside it stay put when a minute gains a digit.
      var length = clock(video.duration);
      var room = (length + ' / ' + length).replace(/[0-9]/g, '0');
      time.firstChild.textContent = clock(video.currentTime) + ' / ' + length;
      if (time.getAttribute('data-room') !== room) time.setAttribute('data-room', room);
    }
    if (!dragging && !video.seeking) placeSlider();
    var file = video.getAttribute('src');
    var current = -1;
    entries.forEach(function (entry, index) {
      var own = entry.getAttribute('data-file') || ownFile;
      if (own === file && parseFloat(entry.getAttribute('data-start')) <= video.currentTime + 0.01) current = index;
    });
    entries.forEach(function (entry, index) { entry.classList.toggle('current', index === current); });
  }
  if (play) play.addEventListener('click', function () { if (video.paused) video.play(); else video.pause(); });
  if (position) {
    position.addEventListener('input', function () {
      if (video.duration > 0) video.currentTime = position.value / 1000 * video.duration;
    });
    position.addEventListener('pointerdown', function () { dragging = true; });
    ['pointerup', 'pointercancel'].forEach(function (name) {
      document.addEventListener(name, function () { if (dragging) { dragging = false; show(); } });
    });
    // Time updates come a few times a second: a key steps on from where the video is,
    // not from where the knob was last put, unless an earlier key's seek is still on
    // its way.
    position.addEventListener('keydown', function () { if (!video.seeking) placeSlider(); });
  }
  entries.forEach(function (entry) {
    entry.addEventListener('click', function () {
      var file = entry.getAttribute('data-file') || ownFile;
      var start = parseFloat(entry.getAttribute('data-start')) || 0;
      if (video.getAttribute('src') !== file) {
        video.setAttribute('src', file);
        video.addEventListener('loadedmetadata', function () { video.currentTime = start; video.play(); }, { once: true });
      } else {
        video.currentTime = start;
      }
      show();
    });
  });
  ['play', 'pause', 'seeked', 'timeupdate', 'ratechange'].forEach(function (name) {
    video.addEventListener(name, function () { follow(); show(); });
  });
  video.addEventListener('durationchange', show);
  if (companion) {
    // It may still be loading when the main video asks it to follow.
    companion.addEventListener('durationchange', follow);
    companion.addEventListener('seeked', follow);
    if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(followEachFrame);
  }
  show();
})();
</script>
)PAGE";

// The volume control, on a bar that has one.
constexpr const char* kVolumeScript = R"PAGE(<script>
(function () {
  var video = document.getElementById('main-video');
  var volume = document.getElementById('volume');
  volume.value = String(Math.round(video.volume * 100));
  volume.addEventListener('input', function () { video.volume = volume.value / 100; });
})();
</script>
)PAGE";

// The bar's controls after its play button, as the looks ask for them.
wxString BarControls(const PlayerPageLooks& looks)
{
    // The order here is the order on the bar. kPlayerScript tests for the slider and the time
    // before using them, so either may be missing; kVolumeScript does not test for its control,
    // and BuildPlayerPage adds it only along with one.
    wxString controls;
    // The slider counts thousandths of the video's length, so it needs no knowledge of the length
    // here: 250 in a video of 80 seconds means 20 seconds.
    if (looks.position)
        controls += wxString::Format(
            "<input id=\"position\" type=\"range\" min=\"0\" max=\"1000\" value=\"0\" aria-label=\"%s\">\n",
            PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_POSITION)));
    // The script writes to the outer span's first child, so no blank may stand before the inner
    // span. data-room holds the widest text to expect, which the style sheet lays out invisibly in
    // the same cell: a video of 12:34 reserves "00:00 / 00:00".
    if (looks.time)
        controls += "<span id=\"time\" data-room=\"0:00 / 0:00\"><span>0:00 / 0:00</span></span>\n";
    // The range is in percent; the script divides by 100, so 35 sets a volume of 0.35.
    if (looks.volume)
        controls += wxString::Format(
            "<input id=\"volume\" type=\"range\" min=\"0\" max=\"100\" value=\"100\" aria-label=\"%s\">\n",
            PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_VOLUME)));
    // The text comes last and may shrink to an ellipsis, so a long one leaves the play button its
    // full size.
    if (!looks.barText.empty())
        controls += "<span id=\"bar-text\">" + PageTemplate::EscapeMarkup(looks.barText) + "</span>\n";
    return controls;
}

// The size sets only the font of the bar's buttons. Their padding is fixed in the style sheet, so
// the button grows with its text.
int ButtonFontPixels(PlayerButtonSize size)
{
    switch (size) {
    case PlayerButtonSize::Small: return 11;
    case PlayerButtonSize::Large: return 18;
    case PlayerButtonSize::Standard: break;
    }
    return 14;
}

// Serves both the player page and the page with the note, so the fallback to the title is the same
// in the two.
wxString HeadingMarkup(const PlayerPageLooks& looks, const wxString& title)
{
    if (!looks.heading)
        return wxString();
    return "<h1>" + PageTemplate::EscapeMarkup(looks.headingText.empty() ? title : looks.headingText) + "</h1>\n";
}

// Flash movies and their video files play in no current browser: a video element
// would stay an empty box.
bool BrowsersPlay(const wxString& videoPath)
{
    // Lower case first, so that "FLV" is recognised too. Only these two extensions are turned
    // away; any other is taken as playable.
    const wxString extension = GetFileExtension(videoPath).Lower();
    return extension != "flv" && extension != "swf";
}

// The script marks as current the last entry of the playing file whose start has been reached, so
// the chapters of one file must come in order of time. With starts at 0, 10 and 20 seconds, the
// second is marked at 15.
wxString ContentsMarkup(const std::vector<PlayerPageChapter>& chapters, bool fullAddresses)
{
    // Without chapters the whole block is left out, so no heading stands over an empty list.
    if (chapters.empty())
        return wxString();
    wxString entries;
    for (const PlayerPageChapter& chapter : chapters) {
        // A chapter without a file of its own gets no data-file, and the script then uses the file
        // the page opened with. The script compares data-file with the video's src as text, so
        // both must be made by FileAddress with the same fullAddresses; otherwise a click would
        // load the same video again and the current entry would not be marked.
        const wxString file = chapter.file.empty() ? wxString()
                                                   : wxString::Format(" data-file=\"%s\"",
                                                                      PageTemplate::FileAddress(chapter.file, fullAddresses));
        // Written with three decimals and a decimal point in any locale, because the script reads
        // the value with parseFloat: 12.5 becomes "12.500".
        entries += wxString::Format("<li><button type=\"button\" data-start=\"%s\"%s>%s</button></li>\n",
                                    wxString::FromCDouble(chapter.seconds, 3), file,
                                    PageTemplate::EscapeMarkup(chapter.title));
    }
    // The same block serves under the player and inside the second area, where the style sheet's
    // "#second #contents" rule replaces its margins.
    return wxString::Format("<nav id=\"contents\">\n<h2>%s</h2>\n<ol>\n%s</ol>\n</nav>\n",
                            PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_CONTENTS)), entries);
}

// The note and a link to the file, for a video no current browser plays.
wxString NoteMarkup(const wxString& videoPath, bool fullAddresses)
{
    wxString name;
    SplitFolderAndName(videoPath, nullptr, &name);
    // The link shows the bare file name, while its address follows the page's choice between full
    // and short addresses.
    return wxString::Format("<div id=\"note\" class=\"note\">\n<p>%s</p>\n<p><a href=\"%s\">%s</a></p>\n</div>\n",
                            PageTemplate::EscapeMarkup(LoadResourceString(IDS_PLAYER_NEEDS_PLUGIN)),
                            PageTemplate::FileAddress(videoPath, fullAddresses), PageTemplate::EscapeMarkup(name));
}

// A picture of the page, when its looks ask for it.
wxString PictureMarkup(const char* id, const wxString& address)
{
    // An empty address means that no file has this role; an img without a source would show as a
    // broken picture. The empty alt text marks the picture as decoration for screen readers.
    return address.empty() ? wxString() : wxString::Format("<img id=\"%s\" src=\"%s\" alt=\"\">\n", id, address);
}

// The content policy's frames: the closing page beside the player, or from its web
// address.
wxString FramePolicy(const PlayerPageLooks& looks, const wxString& closingMarkup)
{
    // With no frame entry the policy's default-src 'none' applies, so the page can show no frame
    // at all.
    if (closingMarkup.empty())
        return wxString();
    const wxString origin = ClosingPageOrigin(looks);
    return "; frame-src 'self'" + (origin.empty() ? wxString() : " " + origin);
}

} // namespace

// The pixels count from the upper left corner of #player, and they take effect only on an element
// with the "area" class, which makes its position absolute. StartLayerMarkup uses it too, so the
// layer lines up with the areas written here.
wxString PlayerAreaStyle(const PixelRect& rect)
{
    return wxString::Format("left:%dpx;top:%dpx;width:%dpx;height:%dpx", rect.x, rect.y, rect.width,
                            rect.height);
}

// Works from the inside out, as later pieces depend on earlier ones: the areas decide where the
// table of contents goes, and the closing window decides on the scripts and the policy. In the
// calls of Fill the first list carries plain values such as the title, the second markup that is
// already finished; user text put in the second list has to be escaped before.
wxString BuildPlayerPage(const PlayerPageContent& content, const ProductionSettings& settings)
{
    const PlayerPageLooks looks = PlayerPageLooksOf(settings);
    const wxString buttonFont = wxString::Format("%d", ButtonFontPixels(looks.buttons));
    // One flag for all the page's addresses, since the script compares some of them as text.
    const bool full = looks.fullAddresses;
    // Leaves before any area is placed, as the note needs neither a player nor scripts. The
    // heading and the colour scheme still apply, so the page looks like the others.
    if (!BrowsersPlay(content.videoPath))
        return PageTemplate::Fill(kPlayerPage, {{"title", content.title}, {"buttonFont", buttonFont}},
                                  {{"schemeStyle", PlayerSchemeStyle(settings)},
                                   {"heading", HeadingMarkup(looks, content.title)},
                                   {"player", NoteMarkup(content.videoPath, full)}});

    // The files the page shows beside the video, by their roles.
    const std::vector<PlayerPageFile> files = PlayerPageFiles(content.videoPath, settings);
    // The files found by role carry bare names, which are joined to the video's folder; the
    // separator at its end makes the plain concatenation below a valid path.
    const wxString folder = WithTrailingSeparator(GetFolderOfPath(content.videoPath));
    // Captures the list, the folder and the flag by reference, so it must not outlive this call.
    // An empty result stands for a role without a file, and the functions that receive an address
    // test for it.
    const PageAddress address = [&](PlayerPageFileRole role) {
        const PlayerPageFile* file = FindPlayerPageFile(files, role);
        return file ? PageTemplate::FileAddress(folder + file->name, full) : wxString();
    };

    // All rectangles come from this one placement. The bar, the second area, the start layer and
    // the player's total size therefore agree with each other; a size changed only in the markup
    // would break that.
    PlayerAreaShape shape;
    shape.video = content.video;
    shape.second = content.second;
    // Either the companion setting or the output list's request is enough to ask for the area, but
    // without a real width and height it is not shown.
    shape.secondShown = (CompanionVideoOn(settings) || settings.outputList.companionRequested != 0) &&
                        content.second.width > 0 && content.second.height > 0;
    // Narrower than the test above: an area asked for only by the output list is passed on with
    // this off.
    shape.besideVideo = CompanionVideoOn(settings);
    shape.inset = SecondAreaInset(&settings);
    // A height of 0 means no bar of the page's own. The video then gets the browser's controls,
    // and the volume script is left out.
    shape.bar = settings.playerPage.playerTemplateFlag ? 0 : PlayerBarHeight(&settings);
    const PlayerAreas areas = PlacePlayerAreas(shape);

    // The second area shows the companion video, or beside the video the table of
    // contents; inset, it would hide the video, so the table goes under the player.
    const wxString contents = looks.contents ? ContentsMarkup(content.chapters, full) : wxString();
    // The table moves into the second area only when that area is shown, lies beside the video and
    // has no companion video to hold. In all other cases it stays under the player.
    const bool contentsInSecond = shape.secondShown && areas.secondBeside && content.companionPath.empty();
    wxString second;
    // An inset area without a companion video gets no markup, as it would cover the video with an
    // empty box. The companion is muted so that only the main video is heard while the script
    // keeps the two level.
    if (shape.secondShown && (contentsInSecond || !content.companionPath.empty()))
        second = wxString::Format("<div id=\"second\" class=\"area\" style=\"%s\">\n%s</div>\n", PlayerAreaStyle(areas.second),
                                  contentsInSecond
                                      ? contents
                                      : wxString::Format("<video id=\"companion-video\" src=\"%s\" preload=\"auto\" "
                                                         "muted playsinline></video>\n",
                                                         PageTemplate::FileAddress(content.companionPath, full)));
    // The same test of the bar's height returns below for the native controls and the volume
    // script. The three must agree, or the player would end up with two sets of controls, with
    // none, or with a script looking for a missing slider.
    const wxString bar =
        areas.bar.height > 0
            ? PageTemplate::Fill(kPlayerBar, {{"barPlace", PlayerAreaStyle(areas.bar)},
                                              {"play", LoadResourceString(IDS_PLAYER_PLAY)},
                                              {"pause", LoadResourceString(IDS_PLAYER_PAUSE)}},
                                 {{"controls", BarControls(looks)},
                                  {"barPicture", PictureMarkup("bar-picture", address(PlayerPageFileRole::BarPicture))}})
            : wxString();
    const wxString poster = address(PlayerPageFileRole::Poster);
    // "metadata" still fetches the video's length, which the time display and the slider need
    // before the video plays. The address given as the video's src is the one kPlayerScript
    // remembers as the page's own file.
    const wxString frame = PageTemplate::Fill(
        kPlayerFrame, {{"videoPlace", PlayerAreaStyle(areas.video)}, {"preload", looks.preload ? "auto" : "metadata"}},
        {{"video", PageTemplate::FileAddress(content.videoPath, full)},
         {"startAttributes", StartAttributes(looks)},
         {"poster", poster.empty() ? wxString() : " poster=\"" + poster + "\""},
         {"loop", looks.loop ? " loop" : ""},
         // Without a bar of its own the player keeps the browser's controls.
         {"nativeControls", areas.bar.height > 0 ? wxString() : wxString(" controls")},
         {"overVideo", PlayerAnnotationBlock(content.videoPath, full)},
         {"second", second},
         {"bar", bar},
         {"start", StartLayerMarkup(looks, areas, address)}});
    // Built ahead of the page because two other parts hang on whether it is empty: the closing
    // script and the policy's frame entry.
    const wxString closing = ClosingPageMarkup(looks, address);
    // The scripts run as the browser reaches them and look up their elements at once, which is why
    // the template puts them at the end of the body. The start script is always included: even
    // without a start layer it reads the frame's attributes and starts a video that is to play at
    // once.
    wxString script = wxString(kPlayerScript) + (areas.bar.height > 0 && looks.volume ? kVolumeScript : "") +
                      kPlayerStartScript;
    // The script reads the window's attributes without testing for the window, so it would stop
    // with an error on a page that has none.
    if (!closing.empty())
        script += kPlayerClosingScript;
    // Goes together with the "fill" class on the body below, which removes the padding and sets
    // the origin of the scaling to the upper left corner; without it the player would land off
    // centre. A player of 640 by 480 in a window of 1280 by 720 is scaled by 1.5, the smaller of 2
    // and 1.5, and starts 160 pixels from the left and 0 from the top.
    if (looks.fillWindow)
        script += kPlayerFillScript;
    // The table of contents is left empty here when it already stands in the second area, so the
    // id "contents" occurs only once. The total width also limits the page picture and the table
    // under the player, which keeps them in line with it.
    return PageTemplate::Fill(kPlayerPage,
                              {{"title", content.title},
                               {"totalWidth", wxString::Format("%d", areas.total.width)},
                               {"totalHeight", wxString::Format("%d", areas.total.height)},
                               {"buttonFont", buttonFont}},
                              {{"framePolicy", FramePolicy(looks, closing)},
                               {"schemeStyle", PlayerSchemeStyle(settings)},
                               {"bodyClass", looks.fillWindow ? " class=\"fill\"" : ""},
                               {"pagePicture", PictureMarkup("page-picture", address(PlayerPageFileRole::PagePicture))},
                               {"heading", HeadingMarkup(looks, content.title)},
                               {"player", frame},
                               {"contents", contentsInSecond ? wxString() : contents},
                               {"closing", closing},
                               {"script", script}});
}

// Writes only the page itself. The video, its companion and the pictures are merely named in it
// and have to be put in place separately. The result is that of WriteFileText, so a caller must
// check it to learn whether the page was written.
bool WritePlayerPage(const PlayerPageContent& content, const ProductionSettings& settings)
{
    return WriteFileText(PlayerPagePath(content.videoPath), BuildPlayerPage(content, settings));
}
