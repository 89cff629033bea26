#pragma once

#include <vector>

#include "engine/ui/UIVertex.h"

namespace Motor {

// The mesh of a UI graphic while it is built: vertices and triangles (three indices each). Graphics fill it
// and mesh modifiers rewrite it before it is handed to the renderer.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const noexcept { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const noexcept { return static_cast<int>(indices_.size()); }

    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c);
    // Four corners in order (bottom left, top left, top right, bottom right) as two triangles.
    void AddQuad(const UIVertex (&corners)[4]);
    void PopulateUIVertex(UIVertex& vertex, int index) const { vertex = vertices_.at(index); }
    void SetUIVertex(const UIVertex& vertex, int index) { vertices_.at(index) = vertex; }

    // The mesh as a list of triangle vertices (three per triangle, shared vertices repeated).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Adds a list of triangle vertices (a multiple of three).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    const std::vector<UIVertex>& vertices() const noexcept { return vertices_; }
    const std::vector<int>& indices() const noexcept { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Motor
