/*
 * Steps an ItemMap iterator, staying put once it reaches the end.
 */
#include "model/items/ItemMapIterator.h"

void ItemMapIterator::Begin(const ItemMap& map)
{
    m_map = &map;
    m_position = map.begin();
}

void ItemMapIterator::Next()
{
    if (IsValid())
        ++m_position;
}
