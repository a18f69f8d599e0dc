#pragma once
// A track: sources in time order that never overlap. A source added over others
// replaces them where it covers them.
#include <memory>
#include <vector>

#include "platform/media/edit/EditLayer.h"
#include "platform/media/edit/EditSource.h"

class EditTrack : public EditLayer {
public:
    EditTrack() : EditLayer(Kind::Track) {}

    int64_t Start() const override;
    int64_t Stop() const override;
    void MoveEverythingFrom(int64_t time, int64_t delta) override;
    void FixTimes(double frameRate) override;
    std::unique_ptr<EditLayer> Clone() const override;

    // Adds the source; whatever it covers is cut out of the sources already there.
    // E_INVALIDARG for a null source or an empty span.
    HResult AddSource(std::unique_ptr<EditSource> source);
    // Takes the source out of the track and hands it back; null when it is not here.
    std::unique_ptr<EditSource> RemoveSource(const EditSource* source);
    void RemoveAllSources() { m_sources.clear(); }
    // Cuts [start, stop) out of the sources, splitting those that reach over an end;
    // later sources stay where they are.
    void ClearRange(int64_t start, int64_t stop);

    size_t SourceCount() const { return m_sources.size(); }
    EditSource* SourceAtIndex(size_t index) const;
    // The source that plays at time (start <= time < stop); null in a gap.
    EditSource* SourceAt(int64_t time) const;
    // The first source that starts at or after time; null when none.
    EditSource* NextSource(int64_t time) const;
    // Splits the source that contains time strictly inside; S_FALSE when none does.
    HResult SplitAt(int64_t time);

private:
    EditTrack(const EditTrack& other);
    void Sort();
    std::vector<std::unique_ptr<EditSource>> m_sources; // by start
};
