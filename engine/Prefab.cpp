/*
 * Turns the JSON text of a template into an immutable node tree, and that tree into live game
 * objects as often as asked. Parse feeds the text through DepthBoundDom into a JSON document,
 * ReadNode walks the document into PrefabNode values, and Instantiate hands the stored tree to
 * Build, which calls AddComponents for each node. A malformed text throws below Parse, which logs
 * the error and returns null. Component and field names are not checked until the build, where an
 * unknown one costs a warning and is skipped.
 */
#include "engine/Prefab.h"

#include <cmath>
#include <limits>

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

// Picks the type from the JSON value alone, since the component's field is not known yet;
// AddComponents later lets the field accept or refuse it.
FieldValue ToFieldValue(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return value.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        // The library stores a non-negative integer as unsigned, so a plain 5 comes through here.
        // Up to 9223372036854775807 it stays an integer; one more no longer fits the signed type
        // and goes on as a double, which may round it.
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
            // A list of anything else (a loader's templates): its JSON text, which the field reads.
            if (!item.is_number()) return value.dump();
            numbers.push_back(item.get<double>());
        }
        return numbers;
    }
    // A component's own structure (an animator's state machine): its JSON text, which the field reads.
    case Json::value_t::object:
        return value.dump();
    default:
        return std::monostate{};
    }
}

// A number of a template as a float; a value no float holds (or not finite) refuses the template.
float ReadFloat(const Json& value, const std::string& what) {
    const double v = value.get<double>();
    // The range is tested on the double, because converting an out-of-range double to float is
    // undefined: 1e39 exceeds the largest float, about 3.4e38, and is refused.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw ParseError("\"" + what + "\" must be finite numbers a float holds");
    return static_cast<float>(v);
}

// Builds the document as the library's plain parser does, refusing a text nested deeper than `maxDepth`
// containers. (The library's callback parser would bound the depth too, but it searches the whole parent
// for discarded values each time an object closes: quadratic in a long list of children.)
class DepthBoundDom {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    DepthBoundDom(Json& root, int maxDepth) : dom(root), maxDepth(maxDepth) {}

    bool null() { return dom.null(); }
    bool boolean(bool v) { return dom.boolean(v); }
    bool number_integer(number_integer_t v) { return dom.number_integer(v); }
    bool number_unsigned(number_unsigned_t v) { return dom.number_unsigned(v); }
    bool number_float(number_float_t v, const string_t& text) { return dom.number_float(v, text); }
    bool string(string_t& v) { return dom.string(v); }
    bool binary(binary_t& v) { return dom.binary(v); }
    bool start_object(std::size_t n) { return Enter() && dom.start_object(n); }
    bool key(string_t& name) { return dom.key(name); }
    bool end_object() {
        --open;
        return dom.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && dom.start_array(n); }
    bool end_array() {
        --open;
        return dom.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& error) {
        return dom.parse_error(at, token, error);
    }

private:
    // Counts the containers open at this moment, not all that were met: [[], []] reaches 2, since
    // the first inner list closes before the second opens. It throws instead of returning false,
    // so that its message reaches Parse's log line.
    bool Enter() {
        if (++open > maxDepth) throw ParseError("the text is nested too deeply");
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom;
    int maxDepth;
    int open = 0;
};

// A missing key keeps the fallback, while a key that is present with another shape throws, so a
// mistyped value is not silently replaced by the default.
Vector3 ReadVector(const Json& node, const char* key, Vector3 fallback) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number())
        throw ParseError(std::string("\"") + key + "\" must be three numbers");
    return {ReadFloat((*it)[0], key), ReadFloat((*it)[1], key), ReadFloat((*it)[2], key)};
}

Vector2 ReadPair(const Json& rect, const char* key, Vector2 fallback) {
    auto it = rect.find(key);
    if (it == rect.end()) return fallback;
    if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        throw ParseError(std::string("\"rect.") + key + "\" must be two numbers");
    const std::string what = std::string("rect.") + key;
    return {ReadFloat((*it)[0], what), ReadFloat((*it)[1], what)};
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
    // Each current value is passed as its own fallback, so what "fill" has set stays unless a key
    // replaces it: {"fill": true, "size": [0, -20]} gives anchors 0,0 to 1,1 and size 0,-20.
    rect.anchorMin = ReadPair(*it, "anchorMin", rect.anchorMin);
    rect.anchorMax = ReadPair(*it, "anchorMax", rect.anchorMax);
    rect.pivot = ReadPair(*it, "pivot", rect.pivot);
    rect.size = ReadPair(*it, "size", rect.size);
    rect.position = ReadPair(*it, "position", rect.position);
    return rect;
}

// Fills `node` from one JSON object and recurses into its children. `node` arrives with its
// defaults, which stay for each optional key that is absent; `count` is shared by the whole walk,
// so it bounds the tree's total and not one branch.
void ReadNode(const Json& json, PrefabNode& node, int depth, std::size_t& count) {
    if (depth > Prefab::kMaxDepth) throw ParseError("the tree is nested too deeply");
    if (++count > Prefab::kMaxNodes) throw ParseError("the tree has too many objects");
    if (!json.is_object()) throw ParseError("an object node must be a JSON object");
    auto name = json.find("name");
    if (name == json.end() || !name->is_string()) throw ParseError("an object node needs a \"name\" text");
    node.name = name->get<std::string>();
    // A key no node has (a rectangle's "fill" written beside "rect") would be dropped unseen.
    for (const auto& [key, value] : json.items())
        if (key != "name" && key != "active" && key != "ui" && key != "layer" && key != "tag" &&
            key != "position" && key != "rotation" && key != "scale" && key != "rect" &&
            key != "components" && key != "children")
            throw ParseError("the object \"" + node.name + "\" has an unknown key \"" + key + "\"");
    if (auto it = json.find("active"); it != json.end()) {
        if (!it->is_boolean()) throw ParseError("\"active\" must be true or false");
        node.active = it->get<bool>();
    }
    if (auto it = json.find("ui"); it != json.end()) {
        if (!it->is_boolean()) throw ParseError("\"ui\" must be true or false");
        node.ui = it->get<bool>();
    }
    if (auto it = json.find("layer"); it != json.end()) {
        // The type test comes first, because get throws on a text. 3.0 is a float to the library
        // and is refused; an unsigned value too large for int64 turns negative in the conversion
        // and fails the lower bound.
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
            // The tests must run in this order: indexing a const JSON object with a key it lacks
            // is undefined, so contains comes before c["type"].
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw ParseError("a component needs a \"type\" text");
            PrefabComponent component;
            component.type = c["type"].get<std::string>();
            if (auto fields = c.find("fields"); fields != c.end()) {
                if (!fields->is_object()) throw ParseError("\"fields\" must be an object");
                // The library's default object keeps its keys sorted, so fields are stored, and
                // later written to the component, in key order rather than in the order of the
                // text. A key repeated in the text keeps its last value.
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
            // The child is added first and filled in place, so no finished subtree is copied. The
            // reference from back() holds during the recursion, which appends only to lists
            // further down.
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
        // Looked up at each build, so a type has to be registered by the time of Instantiate, not
        // of Parse.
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
    // The child already hangs under the inactive root when its own flag is set. The root's flag
    // waits for Instantiate.
    if (!isRoot) object->SetActive(node.active);
    object->SetLayer(node.layer);
    object->SetTag(node.tag);
    Transform* t = object->transform();
    t->SetLocalPosition(node.position);
    t->SetLocalEulerAngles(node.rotation);
    t->SetLocalScale(node.scale);
    // The transform's actual type decides, not node.ui. The rectangle of a node with a plain
    // Transform was checked by ReadRect but is not used.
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

// The nodes are counted from root_, not from `root`, which has been moved from by then; this needs
// root_ to be declared before nodeCount_. Counting here also covers a tree handed to the
// constructor without Parse.
Prefab::Prefab(PrefabNode root, std::string path)
    : root_(std::move(root)), path_(std::move(path)), nodeCount_(CountNodes(root_)) {}

std::shared_ptr<const Prefab> Prefab::Parse(std::string_view json, std::string path) {
    try {
        // The tree's depth is checked while walking; the text's nesting is bounded while it is read.
        Json document;
        // One tree level takes two containers, the object and its "children" list, so the deepest
        // accepted node sits at 1 + 2 * 64 = 129 open containers. The limit of 256 leaves 127 more
        // for its components and their nested field values.
        DepthBoundDom builder(document, 4 * kMaxDepth);
        Json::sax_parse(json.begin(), json.end(), &builder);
        PrefabNode root;
        std::size_t count = 0;
        ReadNode(document, root, 0, count);
        return std::make_shared<const Prefab>(std::move(root), std::move(path));
    } catch (const std::exception& ex) {
        Debug::LogError("Template " + path + " refused: " + ex.what());
        return nullptr;
    }
}

// Views the bytes as text without copying them; they need to last only for this call, as the tree
// keeps its own strings. Empty input is not valid JSON, so it gives null.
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
    // Comes last, because activating earlier would let creation hooks run before the copy has its
    // final name and parent. A template whose root is inactive gives an inactive copy.
    root->SetActive(root_.active);
    return root;
}

} // namespace Motor
