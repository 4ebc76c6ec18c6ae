#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace muster {

/// The typed key-value object that game-server messages carry. Keys keep the order in which they were first put.
/// A getter throws MessageError when the key is missing or holds another type.
class KeyValues {
public:
    using Value = std::variant<bool, int, std::string, std::vector<int>, std::vector<std::string>>;
    using Entry = std::pair<std::string, Value>;

    KeyValues() = default;
    KeyValues(std::initializer_list<Entry> entries) : entries(entries) {}

    void Put(std::string key, Value value);
    void Remove(std::string_view key);

    bool GetBool(std::string_view key) const;
    int GetInt(std::string_view key) const;
    std::string GetText(std::string_view key) const;
    std::vector<int> GetIntArray(std::string_view key) const;
    std::vector<std::string> GetTextArray(std::string_view key) const;

    const std::vector<Entry>& Entries() const { return entries; }
    bool operator==(const KeyValues&) const = default;

private:
    const Value& Find(std::string_view key) const;
    template <class T>
    const T& Get(std::string_view key) const;

    std::vector<Entry> entries;
};

}  // namespace muster
