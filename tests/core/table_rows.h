#pragma once

// Tables of cases for GoogleTest: each row carries a name that says what the
// case is, and the test takes that name, in the letters, digits and
// underscores that GoogleTest allows.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quillmere::testing_rows {

template <typename Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char c : std::string_view(info.param.name)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    return name;
}

}  // namespace quillmere::testing_rows
