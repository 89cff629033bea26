#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Motor {

// A shader known by name. The headless engine draws nothing, so a shader is its name; Find gives the same
// instance for the same name for the life of the process.
class Shader {
public:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    const std::string& name() const noexcept { return name_; }
    static std::shared_ptr<const Shader> Find(std::string_view name);

private:
    std::string name_;
};

} // namespace Motor
