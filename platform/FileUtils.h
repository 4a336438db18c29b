#pragma once

#include "platform/AnsiString.h"
#include "platform/TDateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files and folders. The module builds its paths Windows-style, with backslashes and in
// Windows-1250 ("\Log\", "Lumba\"); NativePath() turns such a path into a Linux one at the file
// system's edge. Drive paths ("c:\...") reach the disk only when a folder is mapped to the drive.

// The running program's path, what the module asks as ParamStr(0): by default the executable,
// unless the host or a test has set another one.
AnsiString ParamStr0();
void SetExeName(const AnsiString& path); // Empty: back to the real executable.

// Maps a drive letter to a folder ("c" -> "/srv/morvik-root"); an empty folder removes the map.
// The variable MIRVEL_DRIVE_C (and so on) gives the starting map; there is none by default.
void MapDrive(char letter, const std::string& folder);

// Backslashes become slashes and the text UTF-8; a drive path goes through its mapped folder.
// Nothing when the path names an unmapped drive.
std::optional<std::string> NativePath(const AnsiString& path);

// A name taken from outside input that may be used below a folder of ours: relative, with no
// ".." part and no drive.
bool IsSafeRelativeName(const AnsiString& name);

bool FileExists(const AnsiString& path); // A regular file (or a link to one).
bool DirectoryExists(const AnsiString& path);
bool CreateDir(const AnsiString& path); // One level; false when it fails or exists.
// Fails for a file without write permission, as for a read-only file on Windows (also for root).
bool DeleteFile(const AnsiString& path);

struct FoundFile {
    AnsiString Name; // The bare name, in Windows-1250.
    TDateTime LastWrite;
    bool ReadOnly { false };
};
// Regular files directly in folder whose names match mask ("*" and "?" wildcards, case-sensitive);
// hidden files (a leading dot), folders and links are left out, and so are names that a path
// could not spell back to the same file (a backslash, or no Windows-1250 spelling). Never
// recursive.
std::vector<FoundFile> FindFiles(const AnsiString& folder, const AnsiString& mask);

std::optional<TDateTime> FileAge(const AnsiString& path); // Last-write time.
bool SetFileAge(const AnsiString& path, TDateTime lastWrite);

// Whole-file helpers for tools and tests.
std::optional<std::string> ReadFileBytes(const AnsiString& path);
bool WriteFileBytes(const AnsiString& path, std::string_view bytes);

// How long an append waits for another program's append to the same file.
inline constexpr int kAppendLockWaitMs = 5000;

// Appends bytes to the file at nativePath (a Linux path), created when missing, all or nothing.
// A final link is not followed and opening never blocks; only a regular file is written (never a
// FIFO, a device or a link). A file found not ending in a line feed gets one first (CR LF when
// bytes end that way), so a record cut short before never glues onto the new one. When a write
// fails (a full disk, a file-size limit) the file is cut back to its length before the call.
// The append holds the file locked from reading its length to the end of the write or the cut,
// so the appends of any number of programs follow one another whole; a lock not had within
// lockWaitMs (real time) fails the append; a file system that has no locks appends unlocked.
bool TryAppendWhole(
    const std::string& nativePath, std::string_view bytes, int lockWaitMs = kAppendLockWaitMs);

// The bytes to append, made from the file's start as the lock finds it: at most the asked number
// of bytes of it, empty for an empty or new file.
using AppendBytesOf = std::function<std::string(std::string_view head)>;
// The same append, its bytes made under the lock: a header goes only into the file that the
// append finds empty, however many programs append at once.
bool TryAppendWhole(const std::string& nativePath, std::size_t headBytes,
    const AppendBytesOf& bytesOf, int lockWaitMs = kAppendLockWaitMs);
