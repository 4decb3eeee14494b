// A keyed map that walks its entries in the order of the slots they occupy. A new key takes the
// most recently freed slot when there is one (last freed, first reused), otherwise a new slot at
// the end; so without removals the order is the insertion order. The battle's buff and attribute
// maps keep this order because the rules read "the first entry" and walk entries in map order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Varnok::Base {

template <class K, class V>
class SlotDictionary {
public:
    using Entry = std::pair<K, V>;

    SlotDictionary() = default;
    // A copy is packed: its entries take slots 0, 1, ... in this map's order, with no free slot.
    SlotDictionary(const SlotDictionary& other) {
        for (const Entry& e : other) Add(e.first, e.second);
    }
    SlotDictionary& operator=(const SlotDictionary& other) {
        if (this != &other) {
            Clear();
            for (const Entry& e : other) Add(e.first, e.second);
        }
        return *this;
    }
    SlotDictionary(SlotDictionary&&) = default;
    SlotDictionary& operator=(SlotDictionary&&) = default;

    std::size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    bool Contains(const K& key) const { return _index.count(key) != 0; }

    V* Find(const K& key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    const V* Find(const K& key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_slots[it->second]->second;
    }
    // The value, or `fallback` when the key is absent.
    V Get(const K& key, V fallback = V{}) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }

    // Adds a key that must be absent.
    void Add(const K& key, V value) {
        if (Contains(key)) throw std::invalid_argument("SlotDictionary::Add: the key is already present");
        std::size_t slot;
        if (!_free.empty()) {
            slot = _free.back();
            _free.pop_back();
            _slots[slot].emplace(key, std::move(value));
        } else {
            slot = _slots.size();
            _slots.emplace_back(std::in_place, key, std::move(value));
        }
        _index.emplace(key, slot);
    }
    // Sets the value of a present key, or adds it.
    void Set(const K& key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            Add(key, std::move(value));
    }
    // False when the key was absent.
    bool Remove(const K& key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        std::size_t slot = it->second;
        _index.erase(it);
        _slots[slot].reset();
        _free.push_back(slot);
        return true;
    }
    void Clear() {
        _slots.clear();
        _free.clear();
        _index.clear();
    }

    // The first entry in slot order, or nullptr when empty.
    const Entry* First() const {
        for (const auto& s : _slots)
            if (s) return &*s;
        return nullptr;
    }
    std::vector<K> Keys() const {
        std::vector<K> out;
        for (const Entry& e : *this) out.push_back(e.first);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        for (const Entry& e : *this) out.push_back(e.second);
        return out;
    }

    template <class Slots, class E>
    class Iter {
    public:
        Iter(Slots* slots, std::size_t i) : _s(slots), _i(i) { Skip(); }
        E& operator*() const { return *(*_s)[_i]; }
        E* operator->() const { return &*(*_s)[_i]; }
        Iter& operator++() {
            ++_i;
            Skip();
            return *this;
        }
        bool operator==(const Iter& o) const { return _i == o._i; }
        bool operator!=(const Iter& o) const { return _i != o._i; }

    private:
        void Skip() {
            while (_i < _s->size() && !(*_s)[_i]) ++_i;
        }
        Slots* _s;
        std::size_t _i;
    };
    using SlotVector = std::vector<std::optional<Entry>>;
    using iterator = Iter<SlotVector, Entry>;
    using const_iterator = Iter<const SlotVector, const Entry>;

    // Values may be changed while walking; keys must not be, nor entries added or removed.
    iterator begin() { return iterator(&_slots, 0); }
    iterator end() { return iterator(&_slots, _slots.size()); }
    const_iterator begin() const { return const_iterator(&_slots, 0); }
    const_iterator end() const { return const_iterator(&_slots, _slots.size()); }

private:
    SlotVector _slots;
    std::vector<std::size_t> _free;  // freed slots; the last one is reused first
    std::unordered_map<K, std::size_t> _index;
};

}  // namespace Varnok::Base
