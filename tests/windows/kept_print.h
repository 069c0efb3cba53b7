#pragma once

// The window's Print of the worked example (D1 1, D2 2, L 2) on the default
// printer, its job kept for a later test to render and measure.

#include <filesystem>

namespace quillmere::testing {

// Presses Print in a new window and copies the job that then reaches the
// queue's folder to the path; GoogleTest's failures say what went wrong.
void PrintWorkedExampleAndKeep(const std::filesystem::path& jobs, const std::filesystem::path& kept);

}  // namespace quillmere::testing
