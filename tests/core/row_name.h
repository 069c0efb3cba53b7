#pragma once

// A table row's name as GoogleTest takes it for a test's name: the row's
// words, with each character that is not a letter or a digit as '_'.

#include <gtest/gtest.h>

#include <string>

namespace quillmere::testing {

template <class Row>
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) c = '_';
    }
    return name;
}

}  // namespace quillmere::testing
