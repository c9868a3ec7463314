// The faults' names for logs.
#include "base/faults.h"

// Picks a string literal by the code alone, so the pointer outlives the exception and nothing is
// allocated.
const char* EZelmarError::what() const noexcept
{
    switch (FCode) {
    case TFaultCode::RangeError:
        return "range check error";
    case TFaultCode::IntOverflow:
        return "integer overflow";
    case TFaultCode::Busy:
        return "worker busy";
    case TFaultCode::AtPoint:
        return "fault point";
    }
    // Reached only when FCode holds none of the four enumerators.
    return "fault";
}
