#pragma once

// A file replaced whole or not at all: the bytes go to a new file beside it
// and reach the disk before it takes the name, so that a reader finds the
// old file or the new one, never a part of either. A symlink is followed:
// the file it leads to is replaced and the link stays. A new file gets the
// mode that creating it gives (0666 less the umask); a replaced one keeps
// its own.
//
//   ReplaceWhole("p.pdf", pdf, why)          -> true; p.pdf holds pdf
//   ReplaceWhole("missing/p.pdf", pdf, why)  -> false,
//       "cannot write missing/p.pdf: No such file or directory"

#include <string>
#include <string_view>

namespace quillmere::linux_edition {

// "cannot write NAME: " and the system's words for the error number.
std::string CannotWrite(const std::string& name, int error);

// Every byte to the open file, through writes cut short or interrupted;
// false, with errno set, when one fails.
bool WriteFully(int fd, std::string_view content);

// False, with why naming the file, when any byte or the replacing failed;
// the file is then as it was.
bool ReplaceWhole(const std::string& file, std::string_view content, std::string& why);
// The same, with the error number alone when it fails.
bool ReplaceWhole(const std::string& file, std::string_view content, int& error);

}  // namespace quillmere::linux_edition
