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

// A broken precondition or an impossible state. Debug and test builds print the place and
// abort; release builds throw, so that the host survives. Never call it in a destructor.
void Verify(
    bool condition, const char* what, std::source_location where = std::source_location::current());
