#pragma once

#include <memory>
#include <unordered_map>

#include "engine/Geometry.h"
#include "engine/render/Sprite.h"

struct Flower;
class BookPictureWorker;

/// The book's blossoms, rasterised on a thread of their own while the garden shows, so that the book opens at once
/// however many of them come into view. A blossom that is not ready yet is drawn from its SVG as usual.
class BookPictures {
public:
    /// Set by the book's layout: the size of a blossom in the book, in canvas units.
    void SetPlantSize(Vec2 size) { plantSize = size; }
    /// Starts rasterising, unless that is done or under way for the canvas's present resolution.
    void Prepare();
    bool IsReady() const { return !ready.empty(); }
    /// Empty until the flower's picture is ready.
    Sprite Blossom(const Flower& flower) const;

private:
    Vec2 plantSize;
    /// The pixel size of the pictures that are ready or under way.
    Vec2 pixels;
    std::weak_ptr<BookPictureWorker> running;
    std::unordered_map<int, Sprite> ready;
};
