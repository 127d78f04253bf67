#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

/// A long text made of pieces that are never changed and may be shared: copying it, or comparing it with one made
/// of mostly the same pieces, costs next to nothing beside its length.
class SharedText {
public:
    using Piece = std::shared_ptr<const std::string>;

    SharedText() = default;
    SharedText(std::string text);
    SharedText(const char* text) : SharedText(std::string(text)) {}
    explicit SharedText(Piece piece);

    /// An empty piece is left out.
    void Append(Piece piece);
    void Append(std::string text);

    std::size_t Size() const { return size; }
    bool Empty() const { return size == 0; }
    const std::vector<Piece>& Pieces() const { return pieces; }
    std::string ToString() const;

    /// Byte for byte, skipping what two texts share.
    bool operator==(const SharedText& other) const;

private:
    std::vector<Piece> pieces;
    std::size_t size = 0;
};
