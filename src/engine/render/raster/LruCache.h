#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/raster/CacheKey.h"

namespace render {

inline constexpr std::size_t KILOBYTE = 1024;
inline constexpr std::size_t MEGABYTE = 1024 * KILOBYTE;

/// Keeps the values that were used last, up to a budget. A value tells its size through `Bytes()`.
template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget(budget) {}

    /// The value under `key`, from `make()` if there is none. The reference holds until the next call.
    template <class Make>
    const Value& Get(const CacheKey& key, Make make) {
        if (const auto found = index.find(key.Bytes()); found != index.end()) {
            entries.splice(entries.begin(), entries, found->second);
        } else {
            Insert({key.Bytes(), make()});
        }
        return entries.front().value;
    }

    /// The value under `key`, if there is one. The pointer holds until the next call.
    const Value* Find(std::string_view key) {
        const auto found = index.find(key);
        if (found == index.end()) return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        return &entries.front().value;
    }

    /// Replaces what is under `key`.
    const Value& Put(std::string key, Value value) {
        if (const auto found = index.find(key); found != index.end()) {
            used -= found->second->Bytes();
            entries.erase(found->second);
            index.erase(found);
        }
        Insert({std::move(key), std::move(value)});
        return entries.front().value;
    }

    /// Forgets everything.
    void Reset(std::size_t newBudget) {
        index.clear();
        entries.clear();
        used = 0;
        budget = newBudget;
    }

private:
    static constexpr std::size_t BOOKKEEPING_BYTES = 128;

    struct Entry {
        std::string key;
        Value value;

        std::size_t Bytes() const { return sizeof(Entry) + BOOKKEEPING_BYTES + key.size() + value.Bytes(); }
    };

    void Insert(Entry entry) {
        used += entry.Bytes();
        while (used > budget && !entries.empty()) {
            used -= entries.back().Bytes();
            index.erase(entries.back().key);
            entries.pop_back();
        }
        entries.push_front(std::move(entry));
        index.emplace(entries.front().key, entries.begin());
    }

    std::size_t budget;
    std::size_t used = 0;
    /// The one used last comes first.
    std::list<Entry> entries;
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> index;
};

}  // namespace render
