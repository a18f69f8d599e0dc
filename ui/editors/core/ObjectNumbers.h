#pragma once
// New objects are named after their style with a number: the smallest number from 1
// up that no listed object's name ends in (after its last space; a name whose last
// word is not a number counts as 0).
#include <vector>

class OverlayObject;

int NextObjectNumber(const std::vector<OverlayObject*>& listedObjects);
