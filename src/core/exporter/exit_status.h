#pragma once

// The exit statuses of quillmere-pattern, the same in both editions.

namespace quillmere {

inline constexpr int kExitDone = 0;
inline constexpr int kExitNoPattern = 1;   // the entries fail a check or give no geometry
inline constexpr int kExitUsage = 2;       // the command line is wrong
inline constexpr int kExitNotWritten = 3;  // the file or the printer failed
// With --wait: the job is still queued or printing, or the server went
// silent, when the wait ends.
inline constexpr int kExitNotYetPrinted = 4;
inline constexpr int kExitCancelled = 5;  // with --wait: someone else cancelled the job

}  // namespace quillmere
