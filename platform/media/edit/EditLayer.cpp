/*
 * Carries what tracks and compositions share: the kind tag, the parent link, the transitions and
 * the volume envelope. Adding and retiming transitions refuse overlaps and keep the list in time
 * order. Derived classes extend the moving and snapping here with their own content.
 */
#include "platform/media/edit/EditLayer.h"

#include <algorithm>

#include "platform/media/edit/EditComposition.h"
#include "platform/media/edit/EditTimes.h"
#include "platform/media/edit/EditTrack.h"

// A copy belongs to no composition until one inserts it, so the parent is not taken over.
EditLayer::EditLayer(const EditLayer& other)
    : m_kind(other.m_kind), m_parent(nullptr), m_transitions(other.m_transitions), m_envelope(other.m_envelope)
{
}

// The tag stands in for dynamic_cast, so a class may pass Kind::Track to the constructor only if
// it really is an EditTrack.
EditTrack* EditLayer::AsTrack() { return m_kind == Kind::Track ? static_cast<EditTrack*>(this) : nullptr; }
const EditTrack* EditLayer::AsTrack() const
{
    return m_kind == Kind::Track ? static_cast<const EditTrack*>(this) : nullptr;
}
EditComposition* EditLayer::AsComposition()
{
    return m_kind == Kind::Composition ? static_cast<EditComposition*>(this) : nullptr;
}
const EditComposition* EditLayer::AsComposition() const
{
    return m_kind == Kind::Composition ? static_cast<const EditComposition*>(this) : nullptr;
}

int EditLayer::Priority() const
{
    // Looked up on each call rather than stored, so it stays right when layers around it come and
    // go.
    return m_parent ? m_parent->PriorityOf(this) : -1;
}

void EditLayer::MoveEverythingFrom(int64_t time, int64_t delta)
{
    for (EditTransition& transition : m_transitions)
        if (transition.start >= time) {
            transition.start += delta;
            transition.stop += delta;
        }
    m_envelope.MoveFrom(time, delta);
}

void EditLayer::FixTimes(double frameRate)
{
    for (EditTransition& transition : m_transitions) {
        transition.start = SnapToFrame(transition.start, frameRate);
        transition.stop = SnapToFrame(transition.stop, frameRate);
    }
}

bool EditLayer::Overlaps(int64_t start, int64_t stop, size_t except) const
{
    // Spans exclude their stop, so 10–20 and 20–30 may touch without overlapping.
    for (size_t i = 0; i < m_transitions.size(); ++i)
        if (i != except && start < m_transitions[i].stop && m_transitions[i].start < stop)
            return true;
    return false;
}

HResult EditLayer::AddTransition(TransitionType type, int64_t start, int64_t stop)
{
    const int index = static_cast<int>(type);
    // Passing the list's size as the exception excludes nothing, since no entry has that index.
    if (index < 0 || index >= kTransitionTypeCount || stop <= start || Overlaps(start, stop, m_transitions.size()))
        return E_INVALIDARG;
    // Inserting before the first later start keeps the time order; when there is none, the new
    // transition goes last.
    const auto at = std::find_if(m_transitions.begin(), m_transitions.end(),
                                 [start](const EditTransition& t) { return t.start > start; });
    m_transitions.insert(at, EditTransition{type, start, stop});
    return S_OK;
}

HResult EditLayer::SetTransitionTimes(size_t index, int64_t start, int64_t stop)
{
    // The transition's own old span is left out, so it can be shifted by less than its length.
    if (index >= m_transitions.size() || stop <= start || Overlaps(start, stop, index))
        return E_INVALIDARG;
    m_transitions[index].start = start;
    m_transitions[index].stop = stop;
    // A new start can change the transition's place, so the caller's index may name another one
    // afterwards.
    std::stable_sort(m_transitions.begin(), m_transitions.end(),
                     [](const EditTransition& a, const EditTransition& b) { return a.start < b.start; });
    return S_OK;
}

HResult EditLayer::RemoveTransition(size_t index)
{
    if (index >= m_transitions.size())
        return E_INVALIDARG;
    m_transitions.erase(m_transitions.begin() + static_cast<ptrdiff_t>(index));
    return S_OK;
}

const EditTransition* EditLayer::TransitionAt(int64_t time) const
{
    // The first match in the list wins. The pointer holds only until the transitions are next
    // changed.
    for (const EditTransition& transition : m_transitions)
        if (transition.Contains(time))
            return &transition;
    return nullptr;
}
