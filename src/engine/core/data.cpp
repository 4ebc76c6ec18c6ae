#include "engine/core/data.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace muster {

using nlohmann::ordered_json;

struct DataNode::Document {
    std::string source;
    ordered_json root;
};

namespace {

/// The way from `from` down to `target`, such as ".waves[2].count". Only worked out when there is a complaint.
std::optional<std::string> FieldPath(const ordered_json& from, const ordered_json& target) {
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        const auto rest = FieldPath(child.value(), target);
        if (rest) return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    }
    return std::nullopt;
}

/// Where the parser stands, kept so that a key given twice can be named with its path.
class KeyTracker {
public:
    explicit KeyTracker(const std::string& source) : source(source) {}

    bool operator()(int, nlohmann::json::parse_event_t event, ordered_json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start: frames.push_back({}); break;
            case Event::array_start: frames.push_back({.isArray = true}); break;
            case Event::key: TakeKey(parsed.get<std::string>()); break;
            case Event::object_end:
            case Event::array_end: frames.pop_back(); [[fallthrough]];
            case Event::value:
                if (!frames.empty() && frames.back().isArray) ++frames.back().index;
                break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string, std::less<>> keys;
    };

    void TakeKey(std::string key) {
        Frame& frame = frames.back();
        frame.key = std::move(key);
        if (frame.keys.insert(frame.key).second) return;
        std::string path;
        for (const Frame& each : frames) {
            path += each.isArray ? fmt::format("[{}]", each.index) : (path.empty() ? "" : ".") + each.key;
        }
        throw DataError(fmt::format("{}: {}: is given twice", source, path));
    }

    const std::string& source;
    std::vector<Frame> frames;
};

/// Reads a number no larger than the game can hold, sum and multiply.
double ReadBoundedNumber(const DataNode& node) {
    node.Require(node.IsNumber(), "must be a number");
    const double number = node.Json().get<double>();
    node.Require(std::abs(number) <= kMaxDataNumber,
                 fmt::format("must be from {} to {}", -kMaxDataNumber, kMaxDataNumber));
    return number;
}

template <class Vector>
void ReadVector(const DataNode& node, Vector& vector) {
    if (node.IsNumber()) {
        vector = Vector(node.As<float>());
        return;
    }
    const auto parts = node.As<std::array<float, Vector::length()>>();
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = parts[axis];
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Document> document, const ordered_json& value)
    : document(std::move(document)), value(&value) {}

DataNode DataNode::Load(const std::string& path) {
    if (DataFileCache::Exists()) {
        auto& files = DataFileCache::Current().files;
        if (const auto known = files.find(path); known != files.end()) return known->second;
    }
    const std::ifstream file(path);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    DataNode parsed = Parse(text.view(), path);
    if (DataFileCache::Exists()) DataFileCache::Current().files.emplace(path, parsed);
    return parsed;
}

DataNode DataNode::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    try {
        document->root = ordered_json::parse(text, KeyTracker(document->source));
    } catch (const ordered_json::exception& error) {
        throw DataError(fmt::format("{}: is not JSON: {}", document->source, error.what()));
    }
    return {document, document->root};
}

bool DataNode::IsObject() const {
    return value->is_object();
}

bool DataNode::IsArray() const {
    return value->is_array();
}

bool DataNode::IsText() const {
    return value->is_string();
}

bool DataNode::IsNumber() const {
    return value->is_number();
}

bool DataNode::Has(std::string_view key) const {
    return Find(key).has_value();
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    Require(IsObject(), "must be an object");
    const auto member = value->find(key);
    if (member == value->end()) return std::nullopt;
    return DataNode(document, *member);
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("lacks the field \"{}\"", key));
    return *std::move(member);
}

std::vector<DataNode> DataNode::Items() const {
    Require(IsArray(), "must be an array");
    std::vector<DataNode> items;
    items.reserve(value->size());
    for (const ordered_json& item : *value) items.push_back({document, item});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    Require(IsObject(), "must be an object");
    std::vector<std::pair<std::string, DataNode>> members;
    members.reserve(value->size());
    for (const auto& member : value->items()) members.emplace_back(member.key(), DataNode(document, member.value()));
    return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Members()) {
        member.Require(std::ranges::find(keys, key) != keys.end(), "is not a known field");
    }
}

void DataNode::Fail(std::string_view problem) const {
    std::string field = FieldPath(document->root, *value).value_or("");
    if (field.starts_with('.')) field.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", document->source, field, field.empty() ? "" : ": ", problem));
}

void ReadData(const DataNode& node, bool& value) {
    node.Require(node.Json().is_boolean(), "must be true or false");
    value = node.Json().get<bool>();
}

void ReadData(const DataNode& node, int& value) {
    node.Require(node.Json().is_number_integer(), "must be a whole number");
    value = static_cast<int>(ReadBoundedNumber(node));
}

void ReadData(const DataNode& node, float& value) {
    value = static_cast<float>(ReadBoundedNumber(node));
}

void ReadData(const DataNode& node, std::string& value) {
    node.Require(node.IsText(), "must be a text");
    value = node.Json().get<std::string>();
}

void ReadData(const DataNode& node, Vec2& value) {
    ReadVector(node, value);
}

void ReadData(const DataNode& node, Vec3& value) {
    ReadVector(node, value);
}

void ReadData(const DataNode& node, Vec4& value) {
    ReadVector(node, value);
}

void ReadData(const DataNode& node, Color& value) {
    const auto color = Color::Parse(node.As<std::string>());
    if (!color) node.Fail("must be a colour such as \"#2F7DE1\"");
    value = *color;
}

std::size_t detail::IndexOfName(const DataNode& node, std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) node.Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
    return found - names.begin();
}

}  // namespace muster
