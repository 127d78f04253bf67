#!/usr/bin/env python3
"""Prints how long librsvg takes to load and to draw each picture, slowest first.

    scripts/art-speed.py [--size PX] [--runs N] [--over MS] [FILE_OR_FOLDER ...]

Without a file or folder it measures all of assets/art. Each figure is the quickest of N runs (5 when left out), drawn
at PX pixels on the long side (200 when left out); --over leaves out the pictures whose load and draw together take
less than MS milliseconds. It needs only librsvg and Cairo, which the game links against anyway."""
import argparse
import ctypes
import ctypes.util
import pathlib
import signal
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


class GError(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", ctypes.c_int), ("message", ctypes.c_char_p)]


class Rectangle(ctypes.Structure):
    _fields_ = [("x", ctypes.c_double), ("y", ctypes.c_double), ("width", ctypes.c_double), ("height", ctypes.c_double)]


def library(name, soname):
    found = ctypes.util.find_library(name) or soname
    try:
        return ctypes.CDLL(found)
    except OSError:
        sys.exit(f"art-speed: cannot open {found}; install the game's packages first (scripts/packages.txt)")


rsvg = library("rsvg-2", "librsvg-2.so.2")
cairo = library("cairo", "libcairo.so.2")
gobject = library("gobject-2.0", "libgobject-2.0.so.0")
glib = library("glib-2.0", "libglib-2.0.so.0")

rsvg.rsvg_handle_new_from_file.restype = ctypes.c_void_p
rsvg.rsvg_handle_new_from_file.argtypes = [ctypes.c_char_p, ctypes.POINTER(ctypes.POINTER(GError))]
rsvg.rsvg_handle_get_intrinsic_size_in_pixels.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_double),
                                                         ctypes.POINTER(ctypes.c_double)]
rsvg.rsvg_handle_get_intrinsic_dimensions.argtypes = [ctypes.c_void_p] + [ctypes.c_void_p] * 4 + [
    ctypes.c_void_p, ctypes.POINTER(Rectangle)]
rsvg.rsvg_handle_render_document.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.POINTER(Rectangle),
                                             ctypes.POINTER(ctypes.POINTER(GError))]
cairo.cairo_image_surface_create.restype = ctypes.c_void_p
cairo.cairo_image_surface_create.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int]
cairo.cairo_create.restype = ctypes.c_void_p
cairo.cairo_create.argtypes = [ctypes.c_void_p]
cairo.cairo_destroy.argtypes = [ctypes.c_void_p]
cairo.cairo_surface_destroy.argtypes = [ctypes.c_void_p]
gobject.g_object_unref.argtypes = [ctypes.c_void_p]
glib.g_error_free.argtypes = [ctypes.POINTER(GError)]

FORMAT_ARGB32 = 0


def taken(error):
    message = error.contents.message.decode(errors="replace").strip()
    glib.g_error_free(error)
    return message


def natural_size(handle):
    """As the game takes it: the size in pixels, or else the view box."""
    width, height = ctypes.c_double(), ctypes.c_double()
    if rsvg.rsvg_handle_get_intrinsic_size_in_pixels(handle, ctypes.byref(width), ctypes.byref(height)):
        return width.value, height.value
    box = Rectangle()
    rsvg.rsvg_handle_get_intrinsic_dimensions(handle, None, None, None, None, None, ctypes.byref(box))
    if box.width <= 0 or box.height <= 0:
        raise ValueError("has neither a size nor a view box")
    return box.width, box.height


def measure(path, size):
    """Milliseconds to load and to draw the picture once."""
    error = ctypes.POINTER(GError)()
    start = time.perf_counter()
    handle = rsvg.rsvg_handle_new_from_file(str(path).encode(), ctypes.byref(error))
    loaded = time.perf_counter()
    if not handle:
        raise ValueError(taken(error))
    try:
        width, height = natural_size(handle)
        scale = size / max(width, height)
        box = Rectangle(0, 0, width * scale, height * scale)
        surface = cairo.cairo_image_surface_create(FORMAT_ARGB32, int(box.width) + 1, int(box.height) + 1)
        context = cairo.cairo_create(surface)
        drawn = rsvg.rsvg_handle_render_document(handle, context, ctypes.byref(box), ctypes.byref(error))
        done = time.perf_counter()
        cairo.cairo_destroy(context)
        cairo.cairo_surface_destroy(surface)
        if not drawn:
            raise ValueError(taken(error))
    finally:
        gobject.g_object_unref(handle)
    return (loaded - start) * 1e3, (done - loaded) * 1e3


def pictures(places):
    for place in places:
        place = pathlib.Path(place)
        if place.is_dir():
            yield from sorted(place.rglob("*.svg"))
        elif place.exists():
            yield place
        else:
            sys.exit(f"art-speed: {place} does not exist")


def main():
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("places", nargs="*", default=[ROOT / "assets" / "art"], metavar="FILE_OR_FOLDER")
    parser.add_argument("--size", type=int, default=200, metavar="PX")
    parser.add_argument("--runs", type=int, default=5, metavar="N")
    parser.add_argument("--over", type=float, default=0, metavar="MS")
    options = parser.parse_args()
    if options.size < 1 or options.runs < 1:
        parser.error("--size and --runs take a whole number above 0")

    rows, failed = [], False
    for path in pictures(options.places):
        try:
            figures = [measure(path, options.size) for _ in range(options.runs)]
        except ValueError as error:
            print(f"{path}: {error}", file=sys.stderr)
            failed = True
            continue
        load, draw = min(each[0] for each in figures), min(each[1] for each in figures)
        if load + draw >= options.over:
            rows.append((load + draw, load, draw, path))

    print(f"{'load ms':>8} {'draw ms':>8}  picture, at {options.size} px on the long side")
    for _, load, draw, path in sorted(rows, key=lambda row: row[0], reverse=True):
        shown = path.relative_to(ROOT) if path.is_relative_to(ROOT) else path
        print(f"{load:8.2f} {draw:8.2f}  {shown}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
