#include "engine/Prefab.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TypeRegistry.h"

namespace Motor {

namespace {

using Json = nlohmann::json;

struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

FieldValue ToFieldValue(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) return static_cast<double>(u);
        return static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return value.get<std::string>();
    case Json::value_t::array: {
        std::vector<double> numbers;
        for (const Json& item : value) {
            if (!item.is_number()) return std::monostate{};
            numbers.push_back(item.get<double>());
        }
        return numbers;
    }
    default:
        return std::monostate{};
    }
}

Vector3 ReadVector(const Json& node, const char* key, Vector3 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        throw ParseError(std::string("\"") + key + "\" must be three numbers");
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

Vector2 ReadPair(const Json& rect, const char* key, Vector2 fallback) {
    auto it = rect.find(key);
    if (it == rect.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw ParseError(std::string("\"rect.") + key + "\" must be two numbers");
    const float x = (*it)[0].get<float>(), y = (*it)[1].get<float>();
    if (!std::isfinite(x) || !std::isfinite(y))
        throw ParseError(std::string("\"rect.") + key + "\" must be finite");
    return {x, y};
}

PrefabRect ReadRect(const Json& json) {
    PrefabRect rect;
    auto it = json.find("rect");
    if (it == json.end()) return rect;
    if (!it->is_object()) throw ParseError("\"rect\" must be an object");
    for (const auto& [key, value] : it->items())
        if (key != "fill" && key != "anchorMin" && key != "anchorMax" && key != "pivot" && key != "size" &&
            key != "position")
            throw ParseError("\"rect\" has an unknown key \"" + key + "\"");
    if (auto fill = it->find("fill"); fill != it->end()) {
        if (!fill->is_boolean()) throw ParseError("\"rect.fill\" must be true or false");
        if (fill->get<bool>()) {
            rect.anchorMin = {0.0f, 0.0f};
            rect.anchorMax = {1.0f, 1.0f};
            rect.size = {0.0f, 0.0f};
        }
    }
    rect.anchorMin = ReadPair(*it, "anchorMin", rect.anchorMin);
    rect.anchorMax = ReadPair(*it, "anchorMax", rect.anchorMax);
    rect.pivot = ReadPair(*it, "pivot", rect.pivot);
    rect.size = ReadPair(*it, "size", rect.size);
    rect.position = ReadPair(*it, "position", rect.position);
    return rect;
}

void ReadNode(const Json& json, PrefabNode& node, int depth, std::size_t& count) {
    if (depth > Prefab::kMaxDepth) throw ParseError("the tree is nested too deeply");
    if (++count > Prefab::kMaxNodes) throw ParseError("the tree has too many objects");
    if (!json.is_object()) throw ParseError("an object node must be a JSON object");
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) throw ParseError("an object node needs a \"name\" text");
    node.name = name->get<std::string>();
    if (auto it = json.find("active"); it != json.end()) {
        if (!it->is_boolean()) throw ParseError("\"active\" must be true or false");
        node.active = it->get<bool>();
    }
    if (auto it = json.find("ui"); it != json.end()) {
        if (!it->is_boolean()) throw ParseError("\"ui\" must be true or false");
        node.ui = it->get<bool>();
    }
    if (auto it = json.find("layer"); it != json.end()) {
        if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
            throw ParseError("\"layer\" must be an integer from 0 to 31");
        node.layer = it->get<int>();
    }
    if (auto it = json.find("tag"); it != json.end()) {
        if (!it->is_string()) throw ParseError("\"tag\" must be a text");
        node.tag = it->get<std::string>();
    }
    node.position = ReadVector(json, "position", node.position);
    node.rotation = ReadVector(json, "rotation", node.rotation);
    node.scale = ReadVector(json, "scale", node.scale);
    node.rect = ReadRect(json);
    if (auto it = json.find("components"); it != json.end()) {
        if (!it->is_array()) throw ParseError("\"components\" must be an array");
        for (const Json& c : *it) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw ParseError("a component needs a \"type\" text");
            PrefabComponent component;
            component.type = c["type"].get<std::string>();
            if (auto fields = c.find("fields"); fields != c.end()) {
                if (!fields->is_object()) throw ParseError("\"fields\" must be an object");
                for (auto f = fields->begin(); f != fields->end(); ++f)
                    component.fields.emplace_back(f.key(), ToFieldValue(f.value()));
            }
            node.components.push_back(std::move(component));
        }
    }
    if (auto it = json.find("children"); it != json.end()) {
        if (!it->is_array()) throw ParseError("\"children\" must be an array");
        node.children.reserve(it->size());
        for (const Json& child : *it) {
            node.children.emplace_back();
            ReadNode(child, node.children.back(), depth + 1, count);
        }
    }
}

std::size_t CountNodes(const PrefabNode& node) {
    std::size_t n = 1;
    for (const PrefabNode& child : node.children)
        n += CountNodes(child);
    return n;
}

void AddComponents(const PrefabNode& node, GameObject& object, const std::string& path) {
    for (const PrefabComponent& c : node.components) {
        const TypeInfo* type = TypeRegistry::Find(c.type);
        if (type == nullptr) {
            Debug::LogWarning("Template " + path + ": unknown component type '" + c.type + "' on '" +
                              node.name + "' skipped");
            continue;
        }
        Component* component = type->add(object);
        if (component == nullptr) continue;
        for (const auto& [field, value] : c.fields) {
            const FieldInfo* info = type->FindField(field);
            if (info == nullptr) {
                Debug::LogWarning("Template " + path + ": unknown field '" + c.type + "." + field + "' on '" +
                                  node.name + "' skipped");
            } else if (!info->set(*component, value)) {
                Debug::LogWarning("Template " + path + ": the value of '" + c.type + "." + field + "' on '" +
                                  node.name + "' does not fit the field; skipped");
            }
        }
    }
}

GameObject* Build(const PrefabNode& node, Transform* parent, const std::string& path, bool isRoot) {
    GameObject* object = node.ui ? GameObject::CreateUI(node.name) : GameObject::Create(node.name);
    // The root stays inactive while the tree is built, so that no creation hook runs before every field
    // and child is in place.
    if (isRoot) object->SetActive(false);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    if (!isRoot) object->SetActive(node.active);
    object->SetLayer(node.layer);
    object->SetTag(node.tag);
    Transform* t = object->transform();
    t->SetLocalPosition(node.position);
    t->SetLocalEulerAngles(node.rotation);
    t->SetLocalScale(node.scale);
    if (auto* rect = dynamic_cast<RectTransform*>(t)) {
        rect->SetAnchorMin(node.rect.anchorMin);
        rect->SetAnchorMax(node.rect.anchorMax);
        rect->SetPivot(node.rect.pivot);
        rect->SetSizeDelta(node.rect.size);
        rect->SetAnchoredPosition(node.rect.position);
    }
    AddComponents(node, *object, path);
    for (const PrefabNode& child : node.children)
        Build(child, t, path, false);
    return object;
}

} // namespace

Prefab::Prefab(PrefabNode root, std::string path)
    : root_(std::move(root)), path_(std::move(path)), nodeCount_(CountNodes(root_)) {}

std::shared_ptr<const Prefab> Prefab::Parse(std::string_view json, std::string path) {
    try {
        // Depth is checked while walking; the parser itself is bounded by the callback.
        int depth = 0;
        Json document = Json::parse(json.begin(), json.end(), [&depth](int d, Json::parse_event_t, Json&) {
            depth = d;
            if (d > 4 * kMaxDepth) throw ParseError("the text is nested too deeply");
            return true;
        });
        PrefabNode root;
        std::size_t count = 0;
        ReadNode(document, root, 0, count);
        return std::make_shared<const Prefab>(std::move(root), std::move(path));
    } catch (const std::exception& ex) {
        Debug::LogError("Template " + path + " refused: " + ex.what());
        return nullptr;
    }
}

std::shared_ptr<const Prefab> Prefab::FromBytes(std::span<const std::uint8_t> bytes, std::string path) {
    return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                 std::move(path));
}

GameObject* Prefab::Instantiate(Transform* parent, const std::string* name) const {
    GameObject* root = Build(root_, nullptr, path_, true);
    root->SetName(name != nullptr ? *name : root_.name + "(Clone)");
    if (parent != nullptr) root->transform()->SetParent(parent, false);
    root->transform()->SetLocalPosition(root_.position);
    root->transform()->SetLocalEulerAngles(root_.rotation);
    root->transform()->SetLocalScale(root_.scale);
    root->SetActive(root_.active);
    return root;
}

} // namespace Motor
