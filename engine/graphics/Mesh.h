#pragma once

#include <string>
#include <utility>

namespace Motor {

// A mesh as data: its name and how many vertices it holds. The headless engine keeps no geometry; a mesh
// is handed from renderer to renderer by shared_ptr, so who draws which mesh is what can be followed.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name, int vertexCount = 0) : name(std::move(name)), vertexCount(vertexCount) {}

    std::string name;
    int vertexCount = 0;
};

} // namespace Motor
