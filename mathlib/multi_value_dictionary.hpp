#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace GameCore {

// A dictionary from a key to the list of values added under it, in the order added.
template <typename K, typename V>
class MultiValueDictionary {
public:
    using Map = std::unordered_map<K, std::vector<V>>;

    void Add(const K& key, V value) { lists_[key].push_back(std::move(value)); }

    bool ContainsKey(const K& key) const { return lists_.contains(key); }
    // The values under key; an empty list for a key never added.
    const std::vector<V>& Get(const K& key) const {
        static const std::vector<V> kNone;
        const auto it = lists_.find(key);
        return it == lists_.end() ? kNone : it->second;
    }
    bool Remove(const K& key) { return lists_.erase(key) > 0; }
    void Clear() { lists_.clear(); }
    std::size_t Count() const { return lists_.size(); }

    typename Map::const_iterator begin() const { return lists_.begin(); }
    typename Map::const_iterator end() const { return lists_.end(); }

private:
    Map lists_;
};

}  // namespace GameCore
