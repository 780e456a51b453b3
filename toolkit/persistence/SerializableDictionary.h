#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace toolkit {

// A hash map that survives the record serializer: its pairs travel as two parallel lists, `keys`
// and `values`. Outside serialization the map is the truth and the lists are stale.
// Pairs enumerate in insertion order, so a record read and written again comes out byte for byte
// the same.
template <class Key, class Value, class Hash = std::hash<Key>>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    // The serializer sees the two lists. They are rebuilt from the map before it looks at them and
    // the map is rebuilt from them afterwards, so writing, reading and inspecting all agree.
    template <class Visitor>
    void Visit(Visitor& v) {
        OnBeforeSerialize();
        v("keys", keys);
        v("values", values);
        OnAfterDeserialize();
    }

    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries_) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // Throws when the lists differ in length or a key occurs twice: such a dictionary is unreadable.
    void OnAfterDeserialize() {
        Clear();
        if (keys.size() != values.size()) {
            throw std::length_error("there are " + std::to_string(keys.size()) + " keys and " +
                                    std::to_string(values.size()) +
                                    " values after deserialization. Make sure that both key and value types "
                                    "are serializable.");
        }
        for (size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
    }

    size_t Count() const { return entries_.size(); }
    bool ContainsKey(const Key& key) const { return index_.contains(key); }

    // The value stored under `key`, or null.
    const Value* Find(const Key& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    Value* Find(const Key& key) {
        return const_cast<Value*>(static_cast<const SerializableDictionary&>(*this).Find(key));
    }

    // Adds a new pair; a key already present throws.
    void Add(const Key& key, Value value) {
        if (!index_.emplace(key, entries_.size()).second) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        entries_.emplace_back(key, std::move(value));
    }

    // Stores `value` under `key`, adding the pair when the key is new.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            Add(key, std::move(value));
        }
    }

    void Clear() {
        entries_.clear();
        index_.clear();
    }

    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, size_t, Hash> index_;
    std::vector<Key> keys;
    std::vector<Value> values;
};

}  // namespace toolkit
