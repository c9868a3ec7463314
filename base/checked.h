// Arithmetic that never wraps and arrays that are never indexed outside their bounds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/faults.h"

inline int32_t CheckedAdd(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_add_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline int32_t CheckedSub(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_sub_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

inline int32_t CheckedMul(int32_t a, int32_t b)
{
    int32_t r;
    if (__builtin_mul_overflow(a, b, &r))
        throw EIntOverflow();
    return r;
}

// A fixed array whose every index is checked; a bad index throws ERangeError.
template <class T, std::size_t N>
struct TCheckedArray {
    T Items[N]{};

    static constexpr int32_t Size() { return static_cast<int32_t>(N); }

    T& operator[](int64_t i)
    {
        Check(i);
        return Items[i];
    }
    const T& operator[](int64_t i) const
    {
        Check(i);
        return Items[i];
    }
    friend bool operator==(const TCheckedArray&, const TCheckedArray&) = default;

private:
    static void Check(int64_t i)
    {
        if (i < 0 || i >= static_cast<int64_t>(N))
            throw ERangeError();
    }
};
