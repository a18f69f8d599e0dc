#pragma once
// A layer of a composition: a track of sources or a nested composition. Layers are
// drawn by priority, the lowest first, so a layer of higher priority covers those
// below it. A layer's transitions bring its picture in over what lies below it; its
// volume envelope scales its sound.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/HResult.h"
#include "platform/media/edit/EditTransition.h"
#include "platform/media/edit/VolumeEnvelope.h"

class EditComposition;
class EditTrack;

class EditLayer {
public:
    enum class Kind { Track, Composition };

    virtual ~EditLayer() = default;

    Kind LayerKind() const { return m_kind; }
    EditTrack* AsTrack();
    const EditTrack* AsTrack() const;
    EditComposition* AsComposition();
    const EditComposition* AsComposition() const;

    // The composition that holds this layer (null for a group) and the layer's
    // priority in it.
    EditComposition* Parent() const { return m_parent; }
    int Priority() const;

    // Extent of the content: the start of the first and the stop of the last piece;
    // 0 and 0 when empty.
    virtual int64_t Start() const = 0;
    virtual int64_t Stop() const = 0;

    // Everything that starts at or after time moves by delta (sources, transitions,
    // envelope ramps, and the content of nested layers). A move back over earlier
    // content leaves the pieces overlapping; where sources overlap, the one that starts
    // later plays. Clear the span first (EditTrack::ClearRange) to close a gap.
    virtual void MoveEverythingFrom(int64_t time, int64_t delta);
    // Snaps every time to the frame grid of the rate.
    virtual void FixTimes(double frameRate);
    virtual std::unique_ptr<EditLayer> Clone() const = 0;

    // E_INVALIDARG for a type out of range, an empty span, or one that overlaps a
    // transition already on the layer.
    HResult AddTransition(TransitionType type, int64_t start, int64_t stop);
    HResult SetTransitionTimes(size_t index, int64_t start, int64_t stop);
    HResult RemoveTransition(size_t index);
    void RemoveAllTransitions() { m_transitions.clear(); }
    const std::vector<EditTransition>& Transitions() const { return m_transitions; }
    // The transition whose span contains time; null when none.
    const EditTransition* TransitionAt(int64_t time) const;

    VolumeEnvelope& Envelope() { return m_envelope; }
    const VolumeEnvelope& Envelope() const { return m_envelope; }

protected:
    explicit EditLayer(Kind kind) : m_kind(kind) {}
    EditLayer(const EditLayer& other);
    EditLayer& operator=(const EditLayer&) = delete;

private:
    friend class EditComposition;
    bool Overlaps(int64_t start, int64_t stop, size_t except) const;

    const Kind m_kind;
    EditComposition* m_parent = nullptr; // set by the composition that holds the layer
    std::vector<EditTransition> m_transitions; // in time order
    VolumeEnvelope m_envelope;
};
