#pragma once
// The schedule rows of a span kind grouped by their shape, for the tests
// that each row holds its own dimensions and no other row's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rebar_drawing/common/bar_schedule.h"

// Schedule rows of one shape and the dimensions (numbered from 1) that
// shape has.
struct RowShape {
    std::vector<std::string> marks;
    std::vector<int> own;
};

// Expects every row of each shape to hold its own dimensions above zero
// and none of the others (the row before's left behind). rowOf gives the
// schedule row of a mark. Returns the number of rows looked at.
template <typename RowOf>
int ExpectRowsHoldOnlyTheirOwnDimensions(const std::vector<RowShape>& shapes, RowOf rowOf) {
    int rows = 0;
    for (const RowShape& shape : shapes) {
        for (const std::string& mark : shape.marks) {
            SCOPED_TRACE(mark);
            const BarScheduleRow& row = rowOf(mark);
            for (int k = 1; k <= static_cast<int>(row.dims.size()); ++k) {
                if (std::count(shape.own.begin(), shape.own.end(), k) > 0)
                    EXPECT_GT(row.dims[k - 1], 0) << "dimension " << k;
                else
                    EXPECT_EQ(row.dims[k - 1], 0) << "dimension " << k;
            }
            ++rows;
        }
    }
    return rows;
}
