#pragma once

// The resources that quillmere.rc compiles in, as the program loads them.
#define QUILLMERE_ICON_ROCKET 1
#define QUILLMERE_CURSOR_POINTING_HAND 2
#define QUILLMERE_BITMAP_SIDE_VIEW 101
#define QUILLMERE_BITMAP_FLAT_PATTERN 102
// The same diagrams drawn at twice the density, for screens of 192 dpi and more.
#define QUILLMERE_BITMAP_SIDE_VIEW_2X 103
#define QUILLMERE_BITMAP_FLAT_PATTERN_2X 104
