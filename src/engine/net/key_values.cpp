#include "engine/net/key_values.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/message_json.h"

namespace muster {

void KeyValues::Put(std::string key, Value value) {
    if (const auto found = std::ranges::find(entries, key, &Entry::first); found != entries.end()) {
        found->second = std::move(value);
    } else {
        entries.emplace_back(std::move(key), std::move(value));
    }
}

void KeyValues::Remove(std::string_view key) {
    std::erase_if(entries, [key](const Entry& entry) { return entry.first == key; });
}

const KeyValues::Value& KeyValues::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    if (found == entries.end()) throw MessageError(fmt::format("missing key \"{}\"", key));
    return found->second;
}

template <class T>
const T& KeyValues::Get(std::string_view key) const {
    const T* value = std::get_if<T>(&Find(key));
    if (!value) throw MessageError(fmt::format("wrong type under \"{}\"", key));
    return *value;
}

bool KeyValues::GetBool(std::string_view key) const {
    return Get<bool>(key);
}

int KeyValues::GetInt(std::string_view key) const {
    return Get<int>(key);
}

std::string KeyValues::GetText(std::string_view key) const {
    return Get<std::string>(key);
}

std::vector<int> KeyValues::GetIntArray(std::string_view key) const {
    return Get<std::vector<int>>(key);
}

std::vector<std::string> KeyValues::GetTextArray(std::string_view key) const {
    // An empty array has no type on the wire, and is read as one of integers.
    if (Find(key) == Value(std::vector<int>())) return {};
    return Get<std::vector<std::string>>(key);
}

}  // namespace muster
