/*
 * Keeps the entries in a vector in insertion order and, beside it, a hash index from each key to
 * its position there. Lookups go through the index and walks through the vector, so the hash order
 * never shows. Every change must update both together. Erasing costs time in proportion to the
 * entries behind the removed one, because they move down and are renumbered.
 */
#pragma once
// Insertion-ordered dictionary and set. Iteration order decides tie-breaks and the order of
// random draws in the rules, so every dictionary the rules walk is one of these.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace gridfront {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    // The pairs are mutable through this iterator. Change only the value: a changed key would no
    // longer match the index.
    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void reserve(std::size_t n) {
        items_.reserve(n);
        index_.reserve(n);
    }
    void clear() {
        items_.clear();
        index_.clear();
    }

    bool contains(const K& key) const { return index_.count(key) != 0; }
    // The pointer leads into the vector, so adding a key, erasing or clearing can leave it
    // dangling. Don't keep it across such calls.
    V* find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    const V* find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &items_[it->second].second;
    }
    // A new key goes to the end; an existing key keeps its place.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return items_[it->second].second;
        // The size before the append is the position the new entry will take, so this line must
        // come before the emplace_back.
        index_.emplace(key, items_.size());
        items_.emplace_back(key, V{});
        return items_.back().second;
    }
    void set(const K& key, V value) { (*this)[key] = std::move(value); }
    // Removes the key; the others keep their order.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        // Copied out first, because erasing from the index invalidates the iterator.
        const std::size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        // Entries behind the gap have moved down one place. With a, b, c at 0, 1, 2, erasing a
        // leaves b at 0 and c at 1, and the index must follow.
        for (std::size_t i = at; i < items_.size(); ++i) index_[items_[i].first] = i;
        return true;
    }

    // Order counts: the same pairs inserted in a different order compare unequal.
    bool operator==(const OrderedMap& other) const { return items_ == other.items_; }

private:
    std::vector<value_type> items_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

template <class K, class Hash = std::hash<K>>
class OrderedSet {
public:
    using const_iterator = typename std::vector<K>::const_iterator;
    // Only const iterators are offered, so a stored key cannot change behind the index.
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    bool contains(const K& key) const { return index_.count(key) != 0; }
    // False when the key was already there.
    bool insert(const K& key) {
        // A single emplace both tests and records: it changes nothing when the key exists,
        // otherwise it stores the position the push_back then fills.
        if (!index_.emplace(key, items_.size()).second) return false;
        items_.push_back(key);
        return true;
    }
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        const std::size_t at = it->second;
        index_.erase(it);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        // Renumbers the keys that moved down, as the map's erase does.
        for (std::size_t i = at; i < items_.size(); ++i) index_[items_[i]] = i;
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }
    bool operator==(const OrderedSet& other) const { return items_ == other.items_; }

private:
    std::vector<K> items_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace gridfront
