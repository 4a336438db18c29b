#pragma once

#include "platform/AnsiString.h"

// The root of the component classes. ClassName() is each class's own name; code that sorts
// controls by kind compares it, so every class of the layer and every subclass of the module
// overrides it.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    virtual AnsiString ClassName() const { return "TObject"; }
};
