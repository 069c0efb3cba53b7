#pragma once

// The paper of the user's locale on Windows, for a file with no --paper and
// no printer: the number GetLocaleInfoEx gives for LOCALE_IPAPERSIZE, as the
// core reads it (1 letter, 5 legal, 8 A3, 9 A4).

#include "core/exporter/paper_sizes.h"

namespace quillmere::windows_edition {

// The user's locale's number; 0 when the system gives none.
int LocalePaperNumber();
Paper LocalePaper();

}  // namespace quillmere::windows_edition
