/*
 * Draws straight lines as images, reusing those of earlier drawings and hiding the surplus, so the
 * pool grows but never shrinks.
 */
#include "play/board/LineSet.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace Pellorin::Sudoku {

namespace {

void Lay(Image& image, const LineSet::Line& line, const LineSet::Pen& pen) {
    const bool isLevel = line.from.y == line.to.y;
    // The thickness is added crosswise only: (2, 10) to (50, 10) with thickness 4 gives a corner
    // at (2, 8) and a size of 48 by 4. `to` must not lie left of or above `from`, or the length
    // turns negative.
    const Vec2 breadth = isLevel ? Vec2{0, pen.thickness} : Vec2{pen.thickness, 0};
    const Vec2 corner = line.from - breadth / 2;
    image.GetNode().Place(Anchor::TopLeft, {corner.x, -corner.y}, line.to - line.from + breadth);
    image.SetShape({.dash = pen.dash});
    image.SetColor(pen.color);
}

}  // namespace

void LineSet::Draw(const std::vector<Line>& lines, const Pen& pen) {
    while (images.size() < lines.size()) images.push_back(&GetNode().AddChild("line").Add<Image>());
    for (std::size_t index = 0; index < images.size(); ++index) {
        images[index]->SetActive(index < lines.size());
        if (index < lines.size()) Lay(*images[index], lines[index], pen);
    }
}

}  // namespace Pellorin::Sudoku
