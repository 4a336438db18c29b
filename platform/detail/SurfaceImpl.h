#pragma once

// The cairo side of Surface, for the platform's drawing code only.

#include "platform/Surface.h"

#include <cairo.h>

struct Surface::Impl {
    explicit Impl(cairo_surface_t* s)
        : surface(s)
        , width(cairo_image_surface_get_width(s))
        , height(cairo_image_surface_get_height(s))
    {
    }
    ~Impl() { cairo_surface_destroy(surface); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    cairo_surface_t* surface;
    int width;
    int height;
};
