/*
 * Plays a page's video through scripts run with Evaluate and reports the outcome as flags and a
 * line of text. PlayVideo requests playback, waits for the video's time to move only if that
 * succeeded, then asks about decoded sound. VideoState changes nothing in the page and supplies
 * the closing description, also after a failure.
 */
#include "tests/support/browser/VideoPlayback.h"

#include "tests/support/browser/HeadlessBrowser.h"
#include "tests/support/browser/JsonValue.h"

namespace {

std::string Element(const std::string& videoId)
{
    return "document.getElementById(" + JsonValue::Quoted(videoId) + ")";
}

} // namespace

std::string VideoState(HeadlessBrowser& browser, const std::string& videoId)
{
    const std::string video = Element(videoId);
    // A missing element gives 'no video' instead of an exception. Without an error, v.error is
    // null and the text reads "error null".
    const auto state = browser.Evaluate("(function (v) { return v ? ['time ' + v.currentTime, 'length ' + v.duration, "
                                        "'paused ' + v.paused, 'ready ' + v.readyState, 'network ' + v.networkState, "
                                        "'error ' + (v.error && v.error.code), 'sound bytes ' + "
                                        "v.webkitAudioDecodedByteCount, 'picture bytes ' + "
                                        "v.webkitVideoDecodedByteCount, 'src ' + v.currentSrc].join(', ') : 'no video'; "
                                        "})(" + video + ")");
    return state ? *state : browser.Failure();
}

VideoPlayback PlayVideo(HeadlessBrowser& browser, const std::string& videoId, double seconds)
{
    VideoPlayback playback;
    const std::string video = Element(videoId);
    // Evaluate awaits the promise play() returns. Both outcomes become text, so a refusal arrives
    // as its reason, which ends up in state.
    const auto started = browser.Evaluate("(function (v) { if (!v) return 'no video'; if (!v.paused) return 'ok'; "
                                          "return v.play().then(function () { return 'ok'; }, "
                                          "function (e) { return String(e); }); })(" + video + ")");
    playback.started = started && *started == "ok";
    if (playback.started)
        playback.played = browser.WaitUntil(video + ".currentTime > " + std::to_string(seconds),
                                            std::chrono::seconds(20));
    const auto sound = browser.Evaluate(video + ".webkitAudioDecodedByteCount > 0");
    playback.sound = sound && *sound == "true";
    playback.state = (started ? *started : browser.Failure()) + "; " + VideoState(browser, videoId);
    return playback;
}
