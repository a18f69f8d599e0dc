#pragma once
// The pictures of the rich-text editor's toolbar, drawn rather than shipped: 16 by 16
// glyphs for bold, italic, underline, the owner's fit option, the three paragraph
// alignments and the three placements of the text in its object.
#include <wx/bitmap.h>

enum class RichTextTool { Bold, Italic, Underline, Fit, AlignLeft, AlignCentre, AlignRight, PlaceTop, PlaceMiddle, PlaceBottom };

wxBitmap DrawRichTextTool(RichTextTool tool);
