/*
 * Builds an indexed triangle mesh and converts it to and from a flat list of triangle corners.
 * AddTriangle refuses an index with no vertex behind it, which is what lets GetUIVertexStream
 * index vertices_ unchecked.
 */
#include "engine/ui/VertexHelper.h"

#include <stdexcept>

namespace Motor {

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
        throw std::out_of_range("VertexHelper::AddTriangle: index outside the vertices");
    indices_.insert(indices_.end(), {a, b, c});
}

void VertexHelper::AddQuad(const UIVertex (&corners)[4]) {
    const int start = currentVertCount();
    for (const UIVertex& v : corners)
        AddVert(v);
    // Both triangles share the diagonal from start to start + 2: with 4 vertices already present
    // they are (4, 5, 6) and (6, 7, 4).
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (int i : indices_)
        stream.push_back(vertices_[static_cast<std::size_t>(i)]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % 3 != 0)
        throw std::invalid_argument("VertexHelper::AddUIVertexTriangleStream: not a list of triangles");
    // Equal vertices are not merged: 6 entries add 6 vertices.
    for (std::size_t i = 0; i < stream.size(); i += 3) {
        const int start = currentVertCount();
        AddVert(stream[i]);
        AddVert(stream[i + 1]);
        AddVert(stream[i + 2]);
        indices_.insert(indices_.end(), {start, start + 1, start + 2});
    }
}

} // namespace Motor
