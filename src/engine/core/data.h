#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/facade.h"
#include "engine/core/math.h"

namespace muster {

/// The largest number that a data file may give, anywhere. It is far above any sensible amount, and far enough below
/// the limit of an int for the game's sums and products of amounts.
inline constexpr int kMaxDataNumber = 1'000'000;

/// Authored data that cannot be used. The message names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON data file that knows where it stands, so that every complaint names the file and the field.
/// A key given twice in one object is refused when the file is read, and a number beyond kMaxDataNumber when it is.
///
/// `As<T>()` reads numbers, texts, vectors, colours, described enumerations, the standard containers of those, and any
/// BOOST_DESCRIBE_STRUCT by member name: a member that the file leaves out keeps its default, and one that the struct
/// lacks is an error. For another form, overload `ReadData(const DataNode&, T&)` beside T.
class DataNode {
public:
    /// Reads and parses the file, or takes it from the living DataFileCache.
    static DataNode Load(const std::string& path);

    /// Reads JSON text as if it were the file `source`.
    static DataNode Parse(std::string_view text, std::string source);

    bool IsObject() const;
    bool IsArray() const;
    bool IsText() const;
    bool IsNumber() const;

    bool Has(std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;

    /// The member `key`, which must be there.
    DataNode operator[](std::string_view key) const;

    /// The items of an array.
    std::vector<DataNode> Items() const;

    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, DataNode>> Members() const;

    template <class T>
    T As() const {
        T value{};
        ReadData(*this, value);
        return value;
    }

    /// The member `key`, or `fallback` when it is left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (const auto member = Find(key)) ReadData(*member, fallback);
        return fallback;
    }

    /// Fails if the object has a member that is not one of `keys`, which is how misspellings are caught.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    void Require(bool condition, std::string_view problem) const {
        if (!condition) Fail(problem);
    }

    const nlohmann::ordered_json& Json() const { return *value; }

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value);

    std::shared_ptr<const Document> document;
    const nlohmann::ordered_json* value;
};

/// While one lives, `DataNode::Load` parses each file once and hands every later reader of it the same document, so
/// that a file that several loaders and checks read costs one reading. Data does not change while one lives.
class DataFileCache : public Facade<DataFileCache> {
public:
    DataFileCache() = default;

private:
    friend class DataNode;
    std::map<std::string, DataNode, std::less<>> files;
};

void ReadData(const DataNode& node, bool& value);
void ReadData(const DataNode& node, int& value);
void ReadData(const DataNode& node, float& value);
void ReadData(const DataNode& node, std::string& value);

/// Vectors are arrays of numbers; a single number stands for that number on every axis.
void ReadData(const DataNode& node, Vec2& value);
void ReadData(const DataNode& node, Vec3& value);
void ReadData(const DataNode& node, Vec4& value);

/// Colours are "#RRGGBB" or "#RRGGBBAA".
void ReadData(const DataNode& node, Color& value);

namespace detail {

/// The position of `name` among `names`; fails at `node`, listing them, when it is none of them.
std::size_t IndexOfName(const DataNode& node, std::string_view name, std::span<const std::string_view> names);

}  // namespace detail

template <class E>
    requires std::is_enum_v<E>
void ReadData(const DataNode& node, E& value) {
    value = EnumValues<E>()[detail::IndexOfName(node, node.As<std::string>(), EnumNames<E>())];
}

template <class T>
void ReadData(const DataNode& node, std::optional<T>& value) {
    value = node.As<T>();
}

template <class T>
void ReadData(const DataNode& node, std::vector<T>& values) {
    values.clear();
    for (const DataNode& item : node.Items()) values.push_back(item.As<T>());
}

template <class T, std::size_t N>
void ReadData(const DataNode& node, std::array<T, N>& values) {
    const std::vector<DataNode> items = node.Items();
    if (items.size() != N) node.Fail("must have " + std::to_string(N) + " items");
    for (std::size_t i = 0; i < N; ++i) ReadData(items[i], values[i]);
}

/// Maps are objects whose member names are the keys: texts, or the members of an enumeration.
template <class Key, class T, class Compare>
void ReadData(const DataNode& node, std::map<Key, T, Compare>& values) {
    for (const auto& [name, member] : node.Members()) {
        if constexpr (std::is_enum_v<Key>) {
            ReadData(member, values[EnumValues<Key>()[detail::IndexOfName(member, name, EnumNames<Key>())]]);
        } else {
            ReadData(member, values[name]);
        }
    }
}

/// Reads the members of `node` into the same-named fields of `record`, passing over the members named in `skip`.
template <class T>
void ReadFields(const DataNode& node, T& record, std::initializer_list<std::string_view> skip = {}) {
    using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;
    for (const auto& member : node.Members()) {
        bool known = false;
        for (const std::string_view name : skip) known = known || name == member.first;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (known || member.first != field.name) return;
            ReadData(member.second, record.*field.pointer);
            known = true;
        });
        member.second.Require(known, "is not a known field");
    }
}

template <class T>
    requires boost::describe::has_describe_members<T>::value
void ReadData(const DataNode& node, T& record) {
    ReadFields(node, record);
}

}  // namespace muster
