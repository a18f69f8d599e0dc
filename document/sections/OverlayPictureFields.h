#pragma once
// A picture an overlay object shows, kept in the project itself (its size and its
// ARGB pixels, compressed), so that saving, undo and copies keep what the user placed
// even when the picture's own file goes.
#include <memory>

#include "model/overlays/OverlayPicture.h"

class MarkupDocument;

// Largest width or height read back; a larger claim is a damaged file.
inline constexpr int kMaxOverlayPictureSide = 8192;

void WriteOverlayPictureFields(const OverlayPicture& picture, MarkupDocument& document);
// The picture written there, or null when there is none or it does not decode to
// exactly the size it claims.
std::unique_ptr<OverlayPicture> ReadOverlayPictureFields(const MarkupDocument& element, int& cursor);
