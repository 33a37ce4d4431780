#pragma once
// Multicast callbacks: handlers run in the order they were added; a handler may remove itself or add others
// while the callback runs (added ones run from the next call on, removed ones are not called again).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

using DelegateId = std::uint64_t;

template <class... Args> class MulticastDel {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id that removes the handler again.
    DelegateId Add(Handler handler) {
        DelegateId id = ++lastId;
        entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    void Remove(DelegateId id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries.erase(it);
                return;
            }
        }
    }

    void Clear() {
        for (auto& e : entries)
            e->alive = false;
        entries.clear();
    }

    bool Empty() const { return entries.empty(); }
    std::size_t Count() const { return entries.size(); }

    void Invoke(Args... args) const {
        auto snapshot = entries;
        for (auto& e : snapshot)
            if (e->alive) e->handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        DelegateId id;
        Handler handler;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    DelegateId lastId = 0;
};

} // namespace eng
