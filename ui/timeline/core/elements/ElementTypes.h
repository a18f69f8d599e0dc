#pragma once
// Capability bits and kind ids of the elements drawn in a track. Kinds are told
// apart by ElementIsKindOf on these ids rather than by the language's type info.

enum ElementFlags : int {
    ElementDeletable = 1 << 0,
    ElementTrimEdges = 1 << 1,
    ElementOnTimeline = 1 << 2, // takes part in snapping, pushing, ripple and the preceding-end limit
    ElementFixed = 1 << 3,      // ignored by the preceding-end limit
    ElementSelectable = 1 << 4,
    ElementCaptionCentred = 1 << 7,
    ElementCaptionRight = 1 << 8,
    ElementCaptionRepeat = 1 << 9,
    ElementMovable = 1 << 10,
};

// The flag sets the kinds are built with.
inline constexpr int kEntryElementFlags = ElementDeletable | ElementOnTimeline | ElementSelectable | ElementMovable;
inline constexpr int kClipElementFlags = kEntryElementFlags | ElementTrimEdges | ElementCaptionRepeat;
inline constexpr int kTransitionElementFlags = ElementDeletable | ElementOnTimeline | ElementSelectable;

enum ElementTypeId : int {
    TypeIdTrackElement = 1,
    TypeIdThumbnailClip,
    TypeIdCategoryClip,
    TypeIdItemClip,
    TypeIdTransition,
    TypeIdPlainItemA,
    TypeIdPlainItemB,
    TypeIdPlainItemC,
    TypeIdPlainItemD,
    TypeIdMarker,
    TypeIdListEntry,
    TypeIdObject,
    TypeIdPointerMarker,
    TypeIdPlayPosition,
    TypeIdSelectionRange,
    TypeIdRippleSkip, // elements the Shift-drag passes over when it looks for its anchor
    TypeIdNamedClip,
    TypeIdCaption,
    TypeIdAnnotation,
    TypeIdRulerHandles,
};

// Whether Shift-drag ripple leaves elements of this kind alone.
constexpr bool IsNoRippleKind(ElementTypeId id)
{
    return id == TypeIdPlainItemA || id == TypeIdPlainItemB || id == TypeIdPlainItemC || id == TypeIdPlainItemD ||
           id == TypeIdObject;
}
