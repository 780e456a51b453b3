#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <mutex>
#include <new>

namespace engine {
namespace {

// Bullet frees and makes the same small blocks over and over in play: tree nodes as objects move
// between its two broadphase trees, contact lists regrown. Freed blocks of up to 4 KB are kept in
// lists by size (powers of two) and handed out again, so a steady frame takes nothing from the
// heap. Fresh blocks come from operator new, where the test and benchmark programs count them.
// Bullet aligns within the blocks it is given, so a plain block does.
class BlockPool {
public:
    void* Take(std::size_t size) {
        const int sizeClass = ClassOf(size);
        if (sizeClass == kLarge) return Mark(::operator new(size + kHeader), kLarge);
        {
            const std::lock_guard lock(mutex_);
            if (FreeBlock* block = free_[sizeClass]) {
                free_[sizeClass] = block->next;
                return Mark(block, sizeClass);
            }
        }
        return Mark(::operator new(SizeOf(sizeClass) + kHeader), sizeClass);
    }

    void Give(void* block) {
        if (!block) return;
        void* raw = static_cast<char*>(block) - kHeader;
        const int sizeClass = *static_cast<int*>(raw);
        if (sizeClass == kLarge) {
            ::operator delete(raw);
            return;
        }
        auto* freed = static_cast<FreeBlock*>(raw);
        const std::lock_guard lock(mutex_);
        freed->next = free_[sizeClass];
        free_[sizeClass] = freed;
    }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr std::size_t kHeader = 16;  // the size class, keeping the block's alignment
    static constexpr int kLarge = -1;
    static constexpr int kClasses = 9;  // 16 bytes to 4 KB

    static int ClassOf(std::size_t size) {
        for (int sizeClass = 0; sizeClass < kClasses; ++sizeClass) {
            if (size <= SizeOf(sizeClass)) return sizeClass;
        }
        return kLarge;
    }
    static std::size_t SizeOf(int sizeClass) { return std::size_t{16} << sizeClass; }
    static void* Mark(void* raw, int sizeClass) {
        *static_cast<int*>(raw) = sizeClass;
        return static_cast<char*>(raw) + kHeader;
    }

    std::mutex mutex_;  // shapes may be made on a loading thread
    FreeBlock* free_[kClasses] = {};
};

BlockPool& Pool() {
    static BlockPool* pool = new BlockPool;  // outlives Bullet objects that other statics hold
    return *pool;
}

void* Allocate(std::size_t size) { return Pool().Take(size); }
void Free(void* block) { Pool().Give(block); }

// Set before anything can ask Bullet for memory, so no block it frees comes from elsewhere.
[[maybe_unused]] const bool installed = [] {
    btAlignedAllocSetCustom(Allocate, Free);
    return true;
}();

}  // namespace
}  // namespace engine
