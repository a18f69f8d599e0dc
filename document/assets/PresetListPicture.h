#pragma once
// The picture a preset shows in the lists that offer presets: its own, or, when it has
// none, the first picture of the shipped asset descriptor of the same name.
#include "document/assets/PictureImage.h"

class PresetEntry;

// Null when neither has a picture.
const PictureImage* PresetListPicture(const PresetEntry& preset);
