#pragma once
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace engine {

// Lists kept from call to call, one per nesting depth, for work that gathers a list and then runs
// callbacks that may start the same work again: each depth gets its own list, and once they have
// grown nothing is allocated.
template <class T>
class NestedScratch {
public:
    // The list of the current depth, empty, for as long as the lease lives.
    class Lease {
    public:
        explicit Lease(NestedScratch& owner) : owner_(&owner) {
            if (owner.depth_ == owner.lists_.size()) owner.lists_.emplace_back().reserve(kFirstRoom);
            list_ = &owner.lists_[owner.depth_++];
            list_->clear();
        }
        Lease(Lease&& other) noexcept : owner_(other.owner_), list_(std::exchange(other.list_, nullptr)) {}
        ~Lease() {
            if (list_) --owner_->depth_;
        }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        std::vector<T>& list() { return *list_; }
        auto begin() { return list_->begin(); }
        auto end() { return list_->end(); }

    private:
        NestedScratch* owner_;
        std::vector<T>* list_;
    };

    // The first depth's list is made with its owner, which is built with the scene or a pooled
    // clone, so its first use in play allocates nothing.
    NestedScratch() { lists_.emplace_back().reserve(kFirstRoom); }

    Lease Take() { return Lease(*this); }

    // Room a new list starts with, so the usual short lists never grow.
    static constexpr size_t kFirstRoom = 32;

private:
    std::deque<std::vector<T>> lists_;  // a deque: the lists stay where they are as it grows
    size_t depth_ = 0;
};

}  // namespace engine
