#include "platform/Exceptions.h"

#include <cstdio>
#include <cstdlib>

Exception::Exception(const AnsiString& message)
    : m_message(message)
    , m_utf8(message.ToUtf8())
{
}

void Verify(bool condition, const char* what, SourceLocation where)
{
    if (condition)
        return;
#ifdef MIRVEL_VERIFY_ABORTS
    std::fprintf(stderr, "%s:%u: Verify failed: %s\n", where.file_name(),
        static_cast<unsigned>(where.line()), what);
    std::abort();
#else
    throw Exception(AnsiString(where.file_name()) + ":" + AnsiString(static_cast<int>(where.line()))
        + ": " + what);
#endif
}
