/*
 * Parses JSON into a shared, unchanging document and hands out nodes that point into it. Load and
 * Parse feed the text through DocumentBuilder, and the ReadData overloads then check a node's kind
 * and range before converting it. Nodes do not store their own path: when a check fails, Fail
 * searches the document for the node's value and throws a DataError with the file and field. This
 * rests on values keeping their address for as long as a node lives.
 */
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

// Shared by each node made from it, so a node stays valid after the one it came from is gone.
struct DataNode::Document {
    std::string source;
    ordered_json root;
};

namespace {

/// The way from `from` down to `target`, such as ".waves[2].count". Only worked out when there is a complaint.
std::optional<std::string> FieldPath(const ordered_json& from, const ordered_json& target) {
    // Compares addresses, not contents, so that two equal values in different places are told
    // apart.
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        const auto rest = FieldPath(child.value(), target);
        if (rest) return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    }
    return std::nullopt;
}

/// Builds a document from the parser's events, each value whole before it takes its place, so that no member is copied
/// as an object grows. Refuses a key given twice in one object, naming it with its path.
class DocumentBuilder {
public:
    // Keeps only a reference to the source, which must outlive the builder; Parse passes the
    // document's own string.
    explicit DocumentBuilder(const std::string& source) : source(source) {}

    ordered_json Take() { return std::move(root); }

    bool null() { return Put(nullptr); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(ordered_json::number_integer_t value) { return Put(value); }
    bool number_unsigned(ordered_json::number_unsigned_t value) { return Put(value); }
    bool number_float(ordered_json::number_float_t value, const std::string&) { return Put(value); }
    bool string(std::string& value) { return Put(std::move(value)); }
    bool binary(ordered_json::binary_t& value) { return Put(ordered_json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        frames.push_back({});
        return true;
    }

    bool key(std::string& key) {
        Frame& frame = frames.back();
        // The key is copied into the set because the original is moved into the frame afterwards.
        // On a duplicate the frame's key is set before the throw, since Path reads it.
        if (!frame.keys.insert(key).second) {
            frame.key = std::move(key);
            throw DataError(fmt::format("{}: {}: is given twice", source, Path()));
        }
        frame.key = std::move(key);
        return true;
    }

    bool end_object() {
        Frame frame = std::move(frames.back());
        // The frame is popped before Put, so that the finished object lands in its parent and not
        // in itself.
        frames.pop_back();
        ordered_json object(ordered_json::value_t::object);
        auto& members = object.get_ref<ordered_json::object_t&>();
        members.reserve(frame.members.size());
        // Appends straight to the underlying vector, which skips the search for an equal key that
        // a normal insertion makes. That is sound only because key() has already refused
        // duplicates.
        for (auto& [key, value] : frame.members) members.emplace_back(std::move(key), std::move(value));
        return Put(std::move(object));
    }

    bool start_array(std::size_t) {
        frames.push_back({.isArray = true});
        return true;
    }

    bool end_array() {
        ordered_json array(std::move(frames.back().items));
        frames.pop_back();
        return Put(std::move(array));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        // Throwing here means that Parse need not look at the result of sax_parse.
        throw DataError(fmt::format("{}: is not JSON: {}", source, error.what()));
    }

private:
    struct Frame {
        bool isArray = false;
        ordered_json::array_t items;
        std::vector<std::pair<std::string, ordered_json>> members;
        std::string key;
        std::set<std::string, std::less<>> keys;
    };

    // Hands a finished value to the innermost open container, or makes it the root when none is
    // open. In an object it uses up the key that key() left in the frame.
    bool Put(ordered_json value) {
        if (frames.empty()) {
            root = std::move(value);
        } else if (Frame& frame = frames.back(); frame.isArray) {
            frame.items.push_back(std::move(value));
        } else {
            frame.members.emplace_back(std::move(frame.key), std::move(value));
        }
        return true;
    }

    /// The way to the key being read, such as "waves[2].count".
    std::string Path() const {
        std::string path;
        for (const Frame& each : frames) {
            // Only finished items are stored, so their count is the index of the one being read.
            // With key "waves", two finished items and key "count", the parts join to
            // "waves[2].count".
            path += each.isArray ? fmt::format("[{}]", each.items.size()) : (path.empty() ? "" : ".") + each.key;
        }
        return path;
    }

    const std::string& source;
    std::vector<Frame> frames;
    ordered_json root;
};

/// Reads a number no larger than the game can hold, sum and multiply.
double ReadBoundedNumber(const DataNode& node) {
    node.Require(node.IsNumber(), "must be a number");
    const double number = node.Json().get<double>();
    // The limit itself is allowed: 1000000 passes and 1000001 fails.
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
    // Reading through an array makes a wrong number of items an error, so a Vec3 given two numbers
    // fails.
    const auto parts = node.As<std::array<float, Vector::length()>>();
    for (int axis = 0; axis < Vector::length(); ++axis) vector[axis] = parts[axis];
}

}  // namespace

// The value must lie inside this document, or the pointer would not be kept alive and Fail could
// not find its path.
DataNode::DataNode(std::shared_ptr<const Document> document, const ordered_json& value)
    : document(std::move(document)), value(&value) {}

DataNode DataNode::Load(const std::string& path) {
    if (DataFileCache::Exists()) {
        auto& files = DataFileCache::Current().files;
        // Files are known by the path as it is spelled, so two spellings of one file are parsed
        // separately.
        if (const auto known = files.find(path); known != files.end()) return known->second;
    }
    const std::ifstream file(path);
    if (!file) throw DataError(path + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    DataNode parsed = Parse(text.view(), path);
    // Reached only when parsing succeeded, so a file with an error is never cached.
    if (DataFileCache::Exists()) DataFileCache::Current().files.emplace(path, parsed);
    return parsed;
}

DataNode DataNode::Parse(std::string_view text, std::string source) {
    auto document = std::make_shared<Document>();
    document->source = std::move(source);
    DocumentBuilder builder(document->source);
    ordered_json::sax_parse(text.begin(), text.end(), &builder);
    // The tree is moved to its final home before the first node takes a pointer to it.
    document->root = builder.Take();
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
    // A missing key gives an empty result, but asking a value that is not an object is an error.
    Require(IsObject(), "must be an object");
    const auto member = value->find(key);
    if (member == value->end()) return std::nullopt;
    return DataNode(document, *member);
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    // Fails at the object, since the missing member has no place of its own: "waves[2]: lacks the
    // field "count"".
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
        // Fails at the member, so that the message points to the unknown field itself.
        member.Require(std::ranges::find(keys, key) != keys.end(), "is not a known field");
    }
}

void DataNode::Fail(std::string_view problem) const {
    // Searches the whole document from the root, a cost paid only on failure. The root's own path
    // is empty, in which case the message goes straight from the file to the problem.
    std::string field = FieldPath(document->root, *value).value_or("");
    if (field.starts_with('.')) field.erase(0, 1);
    throw DataError(fmt::format("{}: {}{}{}", document->source, field, field.empty() ? "" : ": ", problem));
}

void ReadData(const DataNode& node, bool& value) {
    node.Require(node.Json().is_boolean(), "must be true or false");
    value = node.Json().get<bool>();
}

void ReadData(const DataNode& node, int& value) {
    // Goes by how the number is written: 3 passes, while 3.0 is parsed as a floating-point number
    // and refused.
    node.Require(node.Json().is_number_integer(), "must be a whole number");
    // The bound is checked before the cast, so a huge number fails instead of overflowing the int.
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
    // Anything but a text already fails in As, before the colour is parsed.
    const auto color = Color::Parse(node.As<std::string>());
    if (!color) node.Fail("must be a colour such as \"#2F7DE1\"");
    value = *color;
}

std::size_t detail::IndexOfName(const DataNode& node, std::string_view name, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) node.Fail(fmt::format("\"{}\" is none of {}", name, fmt::join(names, ", ")));
    // ReadData for enumerations uses this position to index EnumValues, so names and values must
    // be in the same order.
    return found - names.begin();
}

}  // namespace muster
