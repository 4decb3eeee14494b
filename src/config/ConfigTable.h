// The rows of one table, in document order, with lookup by ID. Rows are owned by the table and
// handed out as const pointers (nothing = nullptr); they never change after loading.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Varnok::Config {

struct ConfigLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
class ConfigTable {
public:
    const T* Get(int32_t id) const {
        auto it = index_.find(id);
        return it == index_.end() ? nullptr : it->second;
    }
    bool Contains(int32_t id) const { return index_.count(id) != 0; }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }

    // Appends a row; a repeated ID fails.
    void Add(std::unique_ptr<T> row) {
        const T* p = row.get();
        if (!index_.emplace(p->ID, p).second)
            throw ConfigLoadError(std::string(T::ReflectTypeName()) + ": repeated ID " + std::to_string(p->ID));
        rows_.push_back(std::move(row));
    }

    class const_iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit const_iterator(Inner it) : it_(it) {}
        const T& operator*() const { return **it_; }
        const T* operator->() const { return it_->get(); }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return it_ == o.it_; }

    private:
        Inner it_;
    };
    const_iterator begin() const { return const_iterator(rows_.begin()); }
    const_iterator end() const { return const_iterator(rows_.end()); }

    // The row at a position of the document order.
    const T& At(std::size_t i) const { return *rows_.at(i); }

private:
    std::vector<std::unique_ptr<T>> rows_;
    std::unordered_map<int32_t, const T*> index_;
};

}  // namespace Varnok::Config
