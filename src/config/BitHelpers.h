// Single-bit operations on one byte; bit 0 is the least significant.
#pragma once

#include "ConfigRecord.h"

constexpr bool GetBit(Byte value, int n)
{
    return ((value >> n) & 1) != 0;
}

constexpr Byte SetBit(Byte value, int n)
{
    return static_cast<Byte>(value | (1u << n));
}

constexpr Byte ClearBit(Byte value, int n)
{
    return static_cast<Byte>(value & ~(1u << n) & 0xFFu);
}

// Changes bit n of target in place and leaves the other seven bits alone:
// every bit field of the record is edited through this, one bit at a time.
constexpr void PutBit(Byte& target, int n, bool flag)
{
    target = flag ? SetBit(target, n) : ClearBit(target, n);
}
