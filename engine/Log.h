#pragma once

#include "platform/AnsiString.h"

// The module's log: one file a day, "<host>\Log\<tag>\yyyy-mm-dd.log", where host is the folder
// of the host program. Logging never disturbs the module: every failure is silent. Either folder
// may be a link to a folder elsewhere (logs kept on another disk): it serves as the folder.

// The tag every caller in this module passes.
inline constexpr const char* kLogTag = "tyv_Mirvel";

// Creates "<host>\Log", then "<host>\Log\<tag>", each when missing.
void MakeLogDir(AnsiString tag);
// Deletes the module's own log files directly in "<host>\Log\<tag>" last written more than 92
// days before today's midnight: regular files, not links, named by a real date as "yyyy-mm-dd.log".
// Read-only files stay; nothing else in the folder is touched.
void PurgeOldLogs(AnsiString tag);
// Appends "h:nn:ss > text" and CR LF to today's file; every line feed inside the text becomes
// CR LF too. The text is cleaned first: "; " becomes ";", and the tag from its fifth character
// on (the module's name) is removed in any case. Nothing is written when the folder is missing,
// or when the file is no regular file; a line the disk cannot take leaves the file as it was.
void WriteLog(AnsiString tag, AnsiString text);
