#pragma once

// One decoded server notice, ready to run its handler on the main thread.

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model::Net {

class NetNotice {
public:
    using Method = std::function<void(const std::vector<std::any>&)>;
    NetNotice(std::string name, Method method, std::vector<std::any> args)
        : name(std::move(name)), method(std::move(method)), args(std::move(args)) {}
    // The name in the letter case received.
    const std::string& Name() const { return name; }
    const std::vector<std::any>& Arguments() const { return args; }
    void Invoke() const {
        if (method) method(args);
    }

private:
    std::string name;
    Method method;
    std::vector<std::any> args;
};

} // namespace Tarnwick::Skarvo::Model::Net
