#pragma once

// The whole of quillmere-pattern behind its command line: the window's
// Calculate on the three entries, the pattern drawn by the Print code, laid
// over sheets and written to a file or the default printer. Needs a
// QGuiApplication.

#include <ostream>
#include <string>
#include <vector>

namespace quillmere {

inline constexpr int kExitDone = 0;
inline constexpr int kExitNoPattern = 1;   // the entries fail a check or give no geometry
inline constexpr int kExitUsage = 2;       // the command line is wrong
inline constexpr int kExitNotWritten = 3;  // the file or the printer failed
// With --wait: the job is still queued or printing, or the server went
// silent, when the wait ends.
inline constexpr int kExitNotYetPrinted = 4;
inline constexpr int kExitCancelled = 5;  // with --wait: someone else cancelled the job

// The arguments after the program's name; the shown values and what was
// written go to out, every failure to err.
int RunPatternExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace quillmere
