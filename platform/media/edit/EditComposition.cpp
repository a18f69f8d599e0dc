/*
 * Holds child layers in a vector whose index is the priority, so inserting or removing one
 * renumbers those above it. The composition owns its layers and keeps their parent pointers:
 * InsertLayer sets them and RemoveLayer clears them. Moves and snaps go first to its own
 * transitions and envelope, then down through the children with the same times, so nested layers
 * share one time base.
 */
#include "platform/media/edit/EditComposition.h"

#include <algorithm>

#include "platform/media/edit/EditTrack.h"

EditComposition::EditComposition(const EditComposition& other) : EditLayer(other)
{
    // Cloning through InsertLayer makes each copied child point to this composition rather than to
    // the source.
    for (const auto& layer : other.m_layers)
        InsertLayer(layer->Clone());
}

std::unique_ptr<EditLayer> EditComposition::Clone() const
{
    // The copy constructor is protected, so std::make_unique cannot reach it.
    return std::unique_ptr<EditLayer>(new EditComposition(*this));
}

int64_t EditComposition::Start() const
{
    bool any = false;
    int64_t start = 0;
    for (const auto& layer : m_layers) {
        // An empty layer reports 0 and would drag the result down: an empty track beside one
        // starting at 50 must give 50.
        if (layer->Stop() <= layer->Start())
            continue; // empty
        start = any ? std::min(start, layer->Start()) : layer->Start();
        any = true;
    }
    return start;
}

int64_t EditComposition::Stop() const
{
    int64_t stop = 0;
    for (const auto& layer : m_layers)
        stop = std::max(stop, layer->Stop());
    return stop;
}

void EditComposition::MoveEverythingFrom(int64_t time, int64_t delta)
{
    EditLayer::MoveEverythingFrom(time, delta);
    for (auto& layer : m_layers)
        layer->MoveEverythingFrom(time, delta);
}

void EditComposition::FixTimes(double frameRate)
{
    EditLayer::FixTimes(frameRate);
    for (auto& layer : m_layers)
        layer->FixTimes(frameRate);
}

EditLayer* EditComposition::InsertLayer(std::unique_ptr<EditLayer> layer, int priority)
{
    if (!layer)
        return nullptr;
    layer->m_parent = this;
    EditLayer* inserted = layer.get();
    // With three layers, priority 1 moves the old 1 and 2 up to 2 and 3; priority 3 appends.
    if (priority < 0 || priority >= LayerCount())
        m_layers.push_back(std::move(layer));
    else
        m_layers.insert(m_layers.begin() + priority, std::move(layer));
    return inserted;
}

EditTrack* EditComposition::InsertTrack(int priority)
{
    return InsertLayer(std::make_unique<EditTrack>(), priority)->AsTrack();
}

EditComposition* EditComposition::InsertComposition(int priority)
{
    return InsertLayer(std::make_unique<EditComposition>(), priority)->AsComposition();
}

std::unique_ptr<EditLayer> EditComposition::RemoveLayer(int priority)
{
    if (priority < 0 || priority >= LayerCount())
        return nullptr;
    // Ownership is taken out before the erase, which would otherwise destroy the layer.
    auto layer = std::move(m_layers[static_cast<size_t>(priority)]);
    m_layers.erase(m_layers.begin() + priority);
    layer->m_parent = nullptr;
    return layer;
}

EditLayer* EditComposition::Layer(int priority) const
{
    return priority >= 0 && priority < LayerCount() ? m_layers[static_cast<size_t>(priority)].get() : nullptr;
}

EditTrack* EditComposition::Track(int priority) const
{
    EditLayer* layer = Layer(priority);
    return layer ? layer->AsTrack() : nullptr;
}

EditComposition* EditComposition::Composition(int priority) const
{
    EditLayer* layer = Layer(priority);
    return layer ? layer->AsComposition() : nullptr;
}

int EditComposition::PriorityOf(const EditLayer* layer) const
{
    // Compares addresses among direct children only; a layer nested deeper gives -1.
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i].get() == layer)
            return static_cast<int>(i);
    return -1;
}
