#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VOREL_POISON(at, size) ASAN_POISON_MEMORY_REGION(at, size)
#define VOREL_UNPOISON(at, size) ASAN_UNPOISON_MEMORY_REGION(at, size)
#else
#define VOREL_POISON(at, size) ((void)(at), (void)(size))
#define VOREL_UNPOISON(at, size) ((void)(at), (void)(size))
#endif

namespace Vorel {

// Memory blocks of one size and alignment, a few of them kept per thread for reuse, so
// that objects made and dropped at a high rate skip the general allocator. Blocks come
// from operator new, so one may be handed back on any thread, also after the thread
// that took it has ended. A thread keeps blocks only from its first Take on, which
// arranges for them to be freed when it ends; a thread that never took one, whose cache
// is full or already gone frees what it is handed.
template <std::size_t Size, std::size_t Align>
class BlockCache {
public:
    static void* Take() {
        Cache& cache = cache_;
        Node* node = cache.head;
        if (node == nullptr) {
            return TakeNew();
        }
        VOREL_UNPOISON(node, Size);
        cache.head = node->next;
        --cache.count;
        return node;
    }

    static void Give(void* block) noexcept {
        Cache& cache = cache_;
        if (cache.state != State::Open || cache.count == kKept) {
            Free(block);
            return;
        }
        auto* node = static_cast<Node*>(block);
        node->next = cache.head;
        cache.head = node;
        ++cache.count;
        VOREL_POISON(node, Size);
    }

private:
    static_assert(Size >= sizeof(void*));
    static constexpr uint32_t kKept = 64;

    struct Node {
        Node* next;
    };
    // Unused until the thread first takes a block; Closed once its cleanup has run.
    enum class State : uint8_t { Unused, Open, Closed };
    struct Cache {
        Node* head = nullptr;
        uint32_t count = 0;
        State state = State::Unused;
    };
    // Frees the thread's cached blocks when the thread ends.
    struct Cleanup {
        Cleanup() = default;
        Cleanup(const Cleanup&) = delete;
        Cleanup& operator=(const Cleanup&) = delete;
        ~Cleanup() {
            Cache& cache = cache_;
            cache.state = State::Closed;
            while (Node* node = cache.head) {
                VOREL_UNPOISON(node, Size);
                cache.head = node->next;
                Free(node);
            }
            cache.count = 0;
        }
    };

    static void* TakeNew() {
        Cache& cache = cache_;
        if (cache.state == State::Unused) {
            static thread_local Cleanup cleanup;
            cache.state = State::Open;
        }
        return Allocate();
    }

    static void* Allocate() {
        if constexpr (Align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            return ::operator new (Size, std::align_val_t{Align});
        } else {
            return ::operator new(Size);
        }
    }

    static void Free(void* block) noexcept {
        if constexpr (Align > __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
            ::operator delete (block, std::align_val_t{Align});
        } else {
            ::operator delete(block);
        }
    }

    static inline thread_local Cache cache_{};
};

// An allocator that takes single objects from the thread's BlockCache of their size.
template <typename T>
class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() = default;
    template <typename U>
    PooledAllocator(const PooledAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t n) {
        if (n != 1) {
            return std::allocator<T>().allocate(n);
        }
        return static_cast<T*>(Cache::Take());
    }
    void deallocate(T* object, std::size_t n) noexcept {
        if (n != 1) {
            std::allocator<T>().deallocate(object, n);
            return;
        }
        Cache::Give(object);
    }

    template <typename U>
    bool operator==(const PooledAllocator<U>& /*other*/) const noexcept {
        return true;
    }

private:
    // Sizes are rounded up so that types of about the same size share one cache.
    static constexpr std::size_t kGrain = 16;
    using Cache = BlockCache<(sizeof(T) + kGrain - 1) / kGrain * kGrain, alignof(T)>;
};

// A new T owned by a shared_ptr whose object and count share one pooled block.
template <typename T, typename... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
    return std::allocate_shared<T>(PooledAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace Vorel
