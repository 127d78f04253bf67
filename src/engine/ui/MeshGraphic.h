#pragma once

#include "engine/ui/Graphic.h"

inline namespace engine {

/// A graphic of polygons and lines, in the node's own space.
class MeshGraphic : public Graphic {
public:
    explicit MeshGraphic(Color color = Color::White()) : Graphic(std::make_shared<const Mesh>(), color) {}

    const Mesh& GetMesh() const { return *std::get<std::shared_ptr<const Mesh>>(Content()); }
    void SetMesh(Mesh mesh) { EditContent() = std::make_shared<const Mesh>(std::move(mesh)); }
};

}  // namespace engine
