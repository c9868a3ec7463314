// Checked arithmetic: a result that fits, or a fault instead of a wrapped one.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "base/checked.h"

namespace {

// Pushes the checked operations to the edges of int32_t through one table, where a row holds
// either the exact result or nullopt for an expected EIntOverflow.
TEST(Checked, ArithmeticThrowsRatherThanWraps)
{
    struct Case {
        const char* name;
        std::function<int32_t(int32_t, int32_t)> op;
        int32_t a, b;
        std::optional<int32_t> result;
    };
    // The products and differences that must fault miss by one: 65536 * 32768, 0 - INT_MIN and -1
    // * INT_MIN are all 2147483648, INT_MAX + 1.
    const Case cases[] = {
        {"add", CheckedAdd, 2, 3, 5},
        {"add", CheckedAdd, INT_MAX - 10, 10, INT_MAX},
        {"add", CheckedAdd, INT_MAX - 10, 11, std::nullopt},
        {"add", CheckedAdd, INT_MIN, -1, std::nullopt},
        {"sub", CheckedSub, 0, 1, -1},
        {"sub", CheckedSub, INT_MIN, 1, std::nullopt},
        {"sub", CheckedSub, 0, INT_MIN, std::nullopt},
        {"mul", CheckedMul, 10, 26, 260},
        {"mul", CheckedMul, 1 << 16, 1 << 15, std::nullopt},
        {"mul", CheckedMul, -1, INT_MIN, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        if (c.result) {
            EXPECT_EQ(c.op(c.a, c.b), *c.result);
        } else {
            try {
                c.op(c.a, c.b);
                ADD_FAILURE() << "no fault";
            } catch (const EIntOverflow& e) {
                EXPECT_EQ(e.Code(), TFaultCode::IntOverflow);
            }
        }
    }
}

TEST(Checked, ArraysAreIndexedOnlyWithinTheirBounds)
{
    TCheckedArray<int32_t, 3> items{{1, 2, 3}};
    EXPECT_EQ(items[2], 3);
    // The low 32 bits of 1 << 40 are zero, so an index narrowed before its check would pass as
    // element 0.
    for (const int64_t i : {int64_t{-1}, int64_t{3}, int64_t{1} << 40})
        EXPECT_THROW(items[i], ERangeError) << i;
}

} // namespace
