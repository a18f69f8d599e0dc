#pragma once
// A composition: layers (tracks and nested compositions) by priority. Priority 0 is
// drawn first; each higher priority is drawn over it.
#include <memory>
#include <vector>

#include "platform/media/edit/EditLayer.h"

class EditTrack;

class EditComposition : public EditLayer {
public:
    EditComposition() : EditLayer(Kind::Composition) {}

    int64_t Start() const override;
    int64_t Stop() const override;
    void MoveEverythingFrom(int64_t time, int64_t delta) override;
    void FixTimes(double frameRate) override;
    std::unique_ptr<EditLayer> Clone() const override;

    // Inserts a new layer at the priority (-1 or past the end: on top); the layers at
    // and above it move up one. The new layer is returned.
    EditTrack* InsertTrack(int priority = -1);
    EditComposition* InsertComposition(int priority = -1);
    // Inserts a layer made elsewhere (a clone, or one taken from another composition).
    EditLayer* InsertLayer(std::unique_ptr<EditLayer> layer, int priority = -1);
    // Takes the layer at the priority out; null for a priority out of range.
    std::unique_ptr<EditLayer> RemoveLayer(int priority);
    void RemoveAllLayers() { m_layers.clear(); }

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    // Null for a priority out of range, or for a layer of the other kind.
    EditLayer* Layer(int priority) const;
    EditTrack* Track(int priority) const;
    EditComposition* Composition(int priority) const;
    int PriorityOf(const EditLayer* layer) const;

protected:
    EditComposition(const EditComposition& other);

private:
    std::vector<std::unique_ptr<EditLayer>> m_layers; // by priority
};
