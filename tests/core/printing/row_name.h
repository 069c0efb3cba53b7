#pragma once

// Rows of a parameterised table named after what they are: the row's Name,
// its letters and digits kept and every other run of characters an
// underscore, as GoogleTest's names must be.

#include <cctype>
#include <string>

#include <gtest/gtest.h>

namespace quillmere::testing {

struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        std::string name;
        for (const char c : std::string(info.param.Name)) {
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
            else if (!name.empty() && name.back() != '_') name += '_';
        }
        while (!name.empty() && name.back() == '_') name.pop_back();
        return name;
    }
};

}  // namespace quillmere::testing
