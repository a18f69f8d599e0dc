#pragma once
// Writes formatted text as RTF: a font table and a colour table of what the runs use,
// then each paragraph with its alignment and each run in a group of its own, so that
// RtfToRichText reads back exactly what was written. Text beyond seven-bit ASCII goes
// out as Unicode escapes.
#include <string>

#include "document/richtext/RichText.h"

std::string RichTextToRtf(const RichText& text);
