#pragma once
// A picture object that changes over time: a list of keyframes, each showing a
// picture or, without one, a text, from its time (relative to the object's start)
// until the next keyframe.
#include "model/overlays/ObjectCanvas.h"
#include "model/overlays/OverlayObjectA.h"
#include "model/overlays/OverlayPicture.h"

#include <vector>

struct OverlayKeyframe {
    std::unique_ptr<OverlayPicture> picture; // may be null
    int64_t time = 0;                        // relative to the object's start
    wxString text;
};

class OverlayObjectD : public OverlayObjectA {
public:
    static constexpr const char* TypeName = "slides";
    // Appended to the default media folder to make the key text of a new object.
    static constexpr const char* KeySuffix = "slides";
    static constexpr const char* FontFamily = "Sans";
    static constexpr int FontSizePixels = 11;
    static constexpr int MaxTextHeight = 12;

    OverlayObjectD() : OverlayObjectD(nullptr, -1) {}
    // Covers the whole owner item.
    OverlayObjectD(TimelineItems* host, int ownerItemId);
    OverlayObjectD(const OverlayObjectD& source);
    OverlayObjectD& operator=(const OverlayObjectD& source);

    std::unique_ptr<OverlayObject> Clone() const override { return std::make_unique<OverlayObjectD>(*this); }
    wxString GetTypeName() const override { return TypeName; }
    void CutRange(int64_t from, int64_t to) override { CutKeyframes(from, to); }

    // The object takes ownership.
    void AddKeyframe(std::unique_ptr<OverlayKeyframe> keyframe);
    const std::vector<std::unique_ptr<OverlayKeyframe>>& Keyframes() const { return m_keyframes; }
    // Indexes of the keyframes by ascending time; on equal times the later-listed one first.
    void SortKeyframes(std::vector<int>* order) const;
    // Removes [cutStart, cutEnd) (timeline times) from the keyframe times: the last
    // keyframe inside the cut moves to its start, earlier ones inside it go, later ones
    // move earlier by the cut's length.
    void CutKeyframes(int64_t cutStart, int64_t cutEnd);
    // The keyframe shown at currentTime (timeline), or null.
    const OverlayKeyframe* KeyframeAt(int64_t currentTime) const;
    // Draws the keyframe shown at currentTime into area.
    void Draw(int64_t currentTime, ObjectCanvas& canvas, const CanvasRect& area) const;

    int sizePercent = 100;
    bool showKeyframes = true;

private:
    void CopyKeyframesFrom(const OverlayObjectD& source);

    std::vector<std::unique_ptr<OverlayKeyframe>> m_keyframes;
};
