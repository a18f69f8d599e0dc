#pragma once
// Type codes of the named values of a MarkupDocument. The numbers are stored in
// documents, so they never change.
enum class MarkupValueType : int {
    Text = 1,    // text
    Int32 = 2,   // signed 32-bit integer
    UInt32 = 4,  // unsigned 32-bit integer
    Real = 7,    // real, held as a 32-bit float by every writer and reader
    Word = 9,    // 32-bit word: four-character codes, colours, bit masks
    Int64 = 17,  // signed 64-bit integer: times in 100 ns units, sizes
};

constexpr bool IsIntegerType(MarkupValueType type)
{
    return type == MarkupValueType::Int32 || type == MarkupValueType::UInt32 || type == MarkupValueType::Word
        || type == MarkupValueType::Int64;
}
