#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Pellorin {

/// Objects that implement `Interface`, in the order they came. Those that have been destroyed drop out by themselves.
template <class Interface>
class WeakList {
public:
    /// `T` is also a `Tracked`, as every component is.
    template <class T>
    void Add(T& item) {
        if (entries.size() >= sweepAt) Sweep();
        entries.push_back({item.Life(), &item});
    }

    /// Removes the first occurrence, if there is one.
    void Remove(const Interface& item) {
        if (const auto entry = Find(item); entry != entries.end()) entries.erase(entry);
    }

    bool Contains(const Interface& item) const { return Find(item) != entries.end(); }
    void Clear() { entries.clear(); }

    /// Visits the items that are listed now. The visitor may change the list.
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const auto snapshot = entries; const Entry& entry : snapshot) {
            if (!entry.life.expired()) visit(*entry.item);
        }
    }

private:
    static constexpr std::size_t FIRST_SWEEP = 64;

    struct Entry {
        std::weak_ptr<const void> life;
        Interface* item;
    };

    auto Find(const Interface& item) const {
        return std::ranges::find_if(entries,
                                    [&](const Entry& entry) { return entry.item == &item && !entry.life.expired(); });
    }

    /// Sweeping only when the list has doubled keeps `Add` constant in time on average.
    void Sweep() {
        std::erase_if(entries, [](const Entry& entry) { return entry.life.expired(); });
        sweepAt = std::max(FIRST_SWEEP, entries.size() * 2);
    }

    std::vector<Entry> entries;
    std::size_t sweepAt = FIRST_SWEEP;
};

}  // namespace Pellorin
