/*
 * Hands a medal's two sprites to their layers and gives both layers the same colour, so a tint
 * covers the whole medal.
 */
#include "progression/achievements/MedalImage.h"

#include "engine/ui/Image.h"

namespace Pellorin::Sudoku {

void MedalImage::SetSprite(const MedalSprite& sprite) {
    view.tier->SetSprite(sprite.tier);
    view.emblem->SetSprite(sprite.emblem);
}

void MedalImage::SetColor(Color color) {
    view.tier->SetColor(color);
    view.emblem->SetColor(color);
}

}  // namespace Pellorin::Sudoku
