#pragma once

// Ending the program from within a command.

namespace quillmere::linux_edition::toolkit {

// Hides every window at once, without asking them to close (no close handler
// runs), and makes every running event loop return, so that the program
// ends as soon as the current handler returns.
void EndProgram();

}  // namespace quillmere::linux_edition::toolkit
