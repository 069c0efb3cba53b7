#pragma once
#include <cmath>
#include <string_view>
#include "core/geometry/transition.h"
#include "quillmere/build_info.h"
