#pragma once

#include <cairo.h>
#include <glib-object.h>
#include <pixman.h>

#include <memory>

namespace render {

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, and gives it back through `Release`.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

template <class T>
using OwnedObject = Owned<T, g_object_unref>;
using CairoContext = Owned<cairo_t, cairo_destroy>;
using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;
using CairoPath = Owned<cairo_path_t, cairo_path_destroy>;
using PixmanImage = Owned<pixman_image_t, pixman_image_unref>;

}  // namespace render
