/*
 * Stores a text as a list of shared pieces and their total size. Both constructors here go through
 * Append, which keeps empty pieces out, and the comparison relies on that.
 */
#include "platform/SharedText.h"

#include <algorithm>
#include <string_view>

SharedText::SharedText(std::string text) {
    Append(std::move(text));
}

SharedText::SharedText(Piece piece) {
    Append(std::move(piece));
}

void SharedText::Append(Piece piece) {
    if (!piece || piece->empty()) return;
    // Read before the move below, which leaves `piece` null.
    size += piece->size();
    pieces.push_back(std::move(piece));
}

void SharedText::Append(std::string text) {
    if (!text.empty()) Append(std::make_shared<const std::string>(std::move(text)));
}

std::string SharedText::ToString() const {
    std::string text;
    text.reserve(size);
    for (const Piece& piece : pieces) text += *piece;
    return text;
}

// The two texts may be cut differently: "ab", "cd" against "abc", "d" compares ab, then c, then d,
// and whichever side has used up its piece moves on to the next.
bool SharedText::operator==(const SharedText& other) const {
    if (size != other.size) return false;
    auto mine = pieces.begin();
    auto theirs = other.pieces.begin();
    // How far into the current piece of each side the comparison has come.
    std::size_t myOffset = 0;
    std::size_t theirOffset = 0;
    while (mine != pieces.end() && theirs != other.pieces.end()) {
        // Both offsets must be zero, or a piece would be matched with a shifted copy of itself.
        if (myOffset == 0 && theirOffset == 0 && *mine == *theirs) {
            ++mine;
            ++theirs;
            continue;
        }
        const std::string_view myRest = std::string_view(**mine).substr(myOffset);
        const std::string_view theirRest = std::string_view(**theirs).substr(theirOffset);
        const std::size_t length = std::min(myRest.size(), theirRest.size());
        if (myRest.substr(0, length) != theirRest.substr(0, length)) return false;
        myOffset += length;
        theirOffset += length;
        if (myOffset == (*mine)->size()) {
            ++mine;
            myOffset = 0;
        }
        if (theirOffset == (*theirs)->size()) {
            ++theirs;
            theirOffset = 0;
        }
    }
    // With equal sizes and no empty pieces, both sides run out together.
    return true;
}
