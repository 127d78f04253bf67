/*
 * Declares a row that keeps just what its reward button needs after `Setup`: the type and the book
 * to report to.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "garden/FlowerCollection.h"

class FlowerCollectItem;
class FlowerImgsBooktPopup;

/// One type's row of the flower book.
class FlowerImgsBookItem final : public Component {
public:
    struct View {
        Text* flowerNameTxt = nullptr;
        Text* progressTxt = nullptr;
        Node* container = nullptr;
        Node* collectRewardBtn = nullptr;
        Image* btnImage = nullptr;
        Text* btnText = nullptr;
    };

    explicit FlowerImgsBookItem(View view) : view(view) {}

    // The book's address is kept, so the book must outlive the row's use of it.
    void Setup(const FlowerList& flowers, const std::string& flowerName,
               const Template<FlowerCollectItem>& medalTemplate, FlowerImgsBooktPopup& fibp);
    void OnClickCollect();

private:
    View view;
    // Keeps this value until `Setup` receives a list with at least one flower.
    FlowerType flowerType = FlowerType::Hyacinth;
    // Null until `Setup`; a tap before then does nothing.
    FlowerImgsBooktPopup* flowerImgsBooktPopup = nullptr;
};
