/*
 * Carries a production's annotations into its player page by way of a script file beside the
 * video. Collect turns the elements inside a span into timed entries, Script writes them as data
 * followed by the fixed page script, and Write stores that text or removes the old file.
 * PlayerAnnotationBlock then only looks whether the file exists, so Write has to run before the
 * page is made. In the page, the script builds one box per entry and shows or hides it as the
 * video's time changes.
 */
#include "production/player/PlayerAnnotationBlock.h"

#include <algorithm>
#include <filesystem>

#include "document/output/PlayerPageFiles.h"
#include "document/output/FileNameText.h"
#include "model/overlays/AnnotationElement.h"
#include "model/overlays/AnnotationQueries.h"
#include "platform/files/AtomicFileWriter.h"
#include "platform/files/PathHelpers.h"
#include "production/player/AnnotationQuestionMarkup.h"
#include "production/player/PageTemplate.h"

namespace playerannotations {

namespace {

// Times are held in 100 ns units, and 10,000 of them make one millisecond, the unit the page
// script compares with.
constexpr int64_t kUnitsPerMillisecond = 10'000;

// text as a script string literal. Everything but plain printable ASCII, and every
// character that could end the string, a comment or the script element, is written
// as an escape: no text can leave the string.
wxString ScriptString(const wxString& text)
{
    wxString literal = "\"";
    for (wxUniChar character : text) {
        const uint32_t code = character.GetValue();
        const bool plain = code >= 0x20 && code < 0x7F && code != '"' && code != '\\' && code != '<' &&
                           code != '>' && code != '&' && code != '\'' && code != '/';
        if (plain)
            literal += character;
        else if (code <= 0xFFFF)
            literal += wxString::Format("\\u%04X", code);
        else // a pair of surrogates
            literal += wxString::Format("\\u%04X\\u%04X", 0xD800 + ((code - 0x10000) >> 10),
                                        0xDC00 + ((code - 0x10000) & 0x3FF));
    }
    return literal + "\"";
}

// Writes one annotation as a JavaScript object literal whose property names are the ones the page
// script reads; renaming one here means renaming it there.
wxString AnnotationData(const PlayerAnnotation& annotation)
{
    wxString questions;
    // Each entry ends in a comma, the last one too, which JavaScript allows in an array literal.
    // The question markup is already HTML and is escaped here once more, as a string.
    for (const PlayerAnnotation::Question& question : annotation.questions)
        questions += wxString::Format("{markup:%s,feedback:%s},", ScriptString(question.markup),
                                      question.feedback ? "true" : "false");
    // The division drops fractions of a millisecond: 15,009,999 units become 1500.
    return wxString::Format("{start:%lld,end:%lld,x:%d,y:%d,title:%s,text:%s,questions:[%s]}",
                            static_cast<long long>(annotation.start / kUnitsPerMillisecond),
                            static_cast<long long>(annotation.end / kUnitsPerMillisecond), annotation.x,
                            annotation.y, ScriptString(annotation.title), ScriptString(annotation.text), questions);
}

// Finds the layer and the video of the script's container, builds a box per
// annotation, shows each inside its range at its place and checks the answers.
// Times are in milliseconds; places in output pixels, scaled to the shown video.
constexpr const char* kAnnotationScript = R"js(
(function () {
  'use strict';
  var container = document.currentScript && document.currentScript.parentNode;
  var layer = container && container.querySelector('.annotation-layer');
  var video = (container && container.querySelector('video')) || document.querySelector('video');
  if (!layer || !video) return;
  layer.style.cssText = 'position:absolute;overflow:hidden;pointer-events:none;z-index:1';

  function normal(text) { return text.replace(/\s+/g, ' ').trim().toLowerCase(); }

  // The answer of form: right or wrong, or null when the markup carries no right answers.
  function verdict(form) {
    var kind = form.getAttribute('data-kind');
    if (kind === '0') {
      var chosen = form.querySelector('input[type=radio]:checked');
      if (!chosen || !form.querySelector('input[data-right]')) return null;
      return chosen.hasAttribute('data-right');
    }
    if (kind === '1') {
      var accepted = Array.prototype.map.call(form.querySelectorAll('.accepted li'),
                                              function (item) { return normal(item.textContent); });
      var field = form.querySelector('input.answer');
      if (!accepted.length || !field) return null;
      return accepted.indexOf(normal(field.value)) >= 0;
    }
    return null;
  }

  function question(box, entry) {
    var holder = document.createElement('template');
    holder.innerHTML = entry.markup; // the question markup: its texts are escaped
    var form = holder.content.querySelector('form');
    if (!form) return;
    var mark = document.createElement('span');
    mark.className = 'verdict';
    mark.style.cssText = 'font-weight:bold;margin-left:6px';
    function check(event) {
      if (event.type === 'submit') event.preventDefault();
      var right = verdict(form);
      if (right === null) return;
      form.setAttribute('data-answer', right ? 'right' : 'wrong');
      if (entry.feedback) {
        mark.textContent = right ? '\u2714' : '\u2718';
        mark.style.color = right ? '#2e9e44' : '#d03a2f';
      }
    }
    form.addEventListener('change', check);
    form.addEventListener('submit', check);
    // Compact: a small player has little room over its video.
    form.style.margin = '4px 0 0';
    form.style.padding = '4px 6px';
    Array.prototype.forEach.call(form.querySelectorAll('p, ul, li'), function (part) {
      part.style.margin = '0 0 2px';
      part.style.padding = '0';
      part.style.listStyle = 'none';
    });
    (form.querySelector('.question-text') || form).appendChild(mark);
    box.appendChild(form);
  }

  function text(box, className, value, bold) {
    if (!value) return;
    var line = document.createElement('div');
    line.className = className;
    line.style.cssText = 'white-space:pre-line' + (bold ? ';font-weight:bold' : '');
    line.textContent = value;
    box.appendChild(line);
  }

  var shown = ANNOTATIONS.map(function (annotation) {
    var box = document.createElement('div');
    box.className = 'annotation';
    box.hidden = true;
    box.style.cssText = 'position:absolute;box-sizing:border-box;max-width:100%;max-height:100%;overflow:auto;' +
      'pointer-events:auto;padding:4px 6px;border-radius:4px;background:rgba(24,24,24,.88);color:#fff;' +
      'font:12px sans-serif;overflow-wrap:anywhere';
    box.style.opacity = String(FRAME.opacity);
    text(box, 'annotation-title', annotation.title, true);
    text(box, 'annotation-text', annotation.text, false);
    annotation.questions.forEach(function (entry) { question(box, entry); });
    layer.appendChild(box);
    return {box: box, annotation: annotation};
  });

  // Centred (-1) or at its pixel scaled to the shown size, inside the video.
  function axis(at, scale, room, size) {
    var place = at < 0 ? (room - size) / 2 : at * scale;
    return Math.max(0, Math.min(place, room - size));
  }

  function update() {
    var width = video.offsetWidth, height = video.offsetHeight;
    layer.style.left = video.offsetLeft + 'px';
    layer.style.top = video.offsetTop + 'px';
    layer.style.width = width + 'px';
    layer.style.height = height + 'px';
    var now = video.currentTime * 1000;
    shown.forEach(function (item) {
      var annotation = item.annotation, box = item.box;
      box.hidden = !(now >= annotation.start && now < annotation.end);
      if (box.hidden) return;
      box.style.left = axis(annotation.x, width / FRAME.width, width, box.offsetWidth) + 'px';
      box.style.top = axis(annotation.y, height / FRAME.height, height, box.offsetHeight) + 'px';
    });
  }
  ['timeupdate', 'seeking', 'seeked', 'loadedmetadata', 'play'].forEach(function (name) {
    video.addEventListener(name, update);
  });
  window.addEventListener('resize', update);
  update();
})();
)js";

} // namespace

// Works on borrowed pointers while sorting and copies what it needs into the result, so the
// elements need not outlive the returned list.
std::vector<PlayerAnnotation> Collect(const std::vector<std::unique_ptr<AnnotationElement>>& elements,
                                      DescriptionSpan span)
{
    std::vector<const AnnotationElement*> inside;
    // Null elements are skipped. The span is half open: an annotation exactly at span.start
    // belongs to it, one exactly at span.end does not.
    for (const auto& element : elements)
        if (element && element->GetTime() >= span.start && element->GetTime() < span.end)
            inside.push_back(element.get());
    // The stable sort keeps annotations of the same time in their document order, which is also
    // the order in which the page adds their boxes to the layer.
    std::stable_sort(inside.begin(), inside.end(),
                     [](const AnnotationElement* a, const AnnotationElement* b) { return a->GetTime() < b->GetTime(); });

    std::vector<PlayerAnnotation> annotations;
    for (size_t index = 0; index < inside.size(); ++index) {
        const AnnotationElement& element = *inside[index];
        // Times stay on the elements' own clock until both ends are known; only then is the span's
        // start taken off.
        const int64_t time = element.GetTime();
        // Annotations at the same time show together; a later one ends them.
        int64_t end = std::min(time + kShownFor, span.end);
        // Skips neighbours with the same time. With starts at 2 s, 2 s and 5 s in a long span, the
        // first two both end at 5 s, and the third ends at 15 s through kShownFor.
        for (size_t later = index + 1; later < inside.size(); ++later)
            if (inside[later]->GetTime() > time) {
                // The list is sorted, so the first later start is also the nearest and the search
                // can stop.
                end = std::min(end, inside[later]->GetTime());
                break;
            }
        PlayerAnnotation annotation;
        // Counted from the span's start, because the page compares with the current time of a
        // video that starts at zero: an annotation at 12 s in a span from 10 s starts at 2 s.
        annotation.start = time - span.start;
        annotation.end = end - span.start;
        annotation.x = ClampAnnotationPosition(element.positionX);
        annotation.y = ClampAnnotationPosition(element.positionY);
        annotation.title = element.title;
        annotation.text = element.text;
        // Question numbers start at 1 again for each annotation. Feedback is on only when the
        // effective options, worked out with the element at hand, have choice 0.
        for (size_t number = 0; number < element.subRecords.size(); ++number) {
            const AnnotationSubRecord& question = element.subRecords[number];
            annotation.questions.push_back({questionmarkup::QuestionBlock(element, question, int(number) + 1),
                                            GetEffectiveOptions(question, &element).choice == 0});
        }
        annotations.push_back(std::move(annotation));
    }
    return annotations;
}

// The two variables must come before the page script, which runs at once and reads ANNOTATIONS and
// FRAME. An empty list still gives a valid empty array.
wxString Script(const std::vector<PlayerAnnotation>& annotations, int width, int height, int opacity)
{
    wxString list;
    for (const PlayerAnnotation& annotation : annotations)
        list += "  " + AnnotationData(annotation) + ",\n";
    // Clamped so that the digits below form a number from 0.00 to 1.00.
    const int percent = std::clamp(opacity, 0, 100);
    // The opacity is put together from whole numbers, so no locale can turn its point into a
    // comma: 85 gives 0.85, 5 gives 0.05 and 100 gives 1.00. Width and height are at least 1
    // because the page script divides by them.
    return wxString::Format("var ANNOTATIONS = [\n%s];\nvar FRAME = {width:%d,height:%d,opacity:%d.%02d};\n", list,
                            std::max(width, 1), std::max(height, 1), percent / 100, percent % 100) +
           kAnnotationScript;
}

// Write and PlayerAnnotationBlock both take the path from here, so the file written is the file
// the page looks for.
wxString ScriptPath(const wxString& videoPath)
{
    return PlayerAnnotationsPath(videoPath);
}

bool Write(const wxString& videoPath, const std::vector<PlayerAnnotation>& annotations, int width, int height,
           int opacity, wxString* error)
{
    const wxString path = ScriptPath(videoPath);
    if (annotations.empty()) {
        // A page written after this one must not show an earlier production's annotations.
        std::error_code removed;
        // The overload with an error code does not throw, and a file that was never there counts
        // as success: removed stays clear and Write returns true.
        std::filesystem::remove(ToFsPath(path), removed);
        if (removed && error)
            *error = wxString::FromUTF8(removed.message());
        return !removed;
    }
    // The text is ASCII throughout, so the script reads the same whatever encoding the page
    // declares.
    return AtomicFileWriter::Write(path, Script(annotations, width, height, opacity).utf8_string(), {}, error);
}

} // namespace playerannotations

// The pieces have an order. The script runs as soon as it is parsed and looks in its parent
// element for the layer, which therefore stands before it; the video has to be in the page by then
// too, or the script gives up.
wxString PlayerAnnotationBlock(const wxString& videoPath, bool fullAddress)
{
    const wxString script = playerannotations::ScriptPath(videoPath);
    if (!FileExists(script))
        return wxString();
    // The address is percent-encoded, so a quote in the file name cannot end the src attribute.
    return wxString::Format("<div class=\"annotation-layer\"></div>\n<script src=\"%s\"></script>\n",
                            PageTemplate::FileAddress(script, fullAddress));
}
