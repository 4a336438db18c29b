#pragma once

#include "platform/AnsiString.h"

#include <exception>
#include <source_location>

// The platform's exception family. Everything the layer and the module throw derives from
// Exception, whose Message is shown to the user where a handler reports it.
class Exception : public std::exception {
public:
    explicit Exception(const AnsiString& message);

    const AnsiString& Message() const { return m_message; }
    const char* what() const noexcept override { return m_utf8.c_str(); }

private:
    AnsiString m_message;
    std::string m_utf8;
};

// A text that is not a number where a number is expected.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside its range (AnsiString character access among others).
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// A picture whose bytes cannot be decoded.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
// The fuzzing build's clang 14 lacks the builtin that this standard library's
// std::source_location needs; the compiler's older builtins give the same two answers.
class SourceLocation {
public:
    static constexpr SourceLocation current(
        const char* file = __builtin_FILE(), unsigned line = __builtin_LINE())
    {
        return SourceLocation(file, line);
    }

    constexpr const char* file_name() const { return m_file; }
    constexpr unsigned line() const { return m_line; }

private:
    constexpr SourceLocation(const char* file, unsigned line)
        : m_file(file)
        , m_line(line)
    {
    }

    const char* m_file { "" };
    unsigned m_line { 0 };
};
#endif

// A broken precondition or an impossible state. Debug and test builds print the place and
// abort; release builds throw, so that the host survives. Never call it in a destructor.
void Verify(bool condition, const char* what, SourceLocation where = SourceLocation::current());
