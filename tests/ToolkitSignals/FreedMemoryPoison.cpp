// The plain build's canary for a use after free. Without a sanitizer, an object deleted by a
// receiver keeps its bytes, and a class that goes on reading it usually finds what it expects: the
// fault passes unseen. Here, while a case makes its objects and drives them, each block that
// operator new hands out gets pages of its own, and deleting it takes the pages away: the first
// touch of a deleted object made by the row or its drives (the sender, its parts, its parent, its
// model, a pop-up, an inserted tab) faults, even inside Qt's own code, which no sanitizer watches.
// The harness's fault handler then gives that page back, with the bytes the object left, and the
// case goes on as it would have without the guard, to fail at its end by name; the freed pages'
// memory goes at the start of the next case. Every other block freed through delete is
// filled with 0xA5 and held back from reuse for a while, and blocks freed with free() get glibc's
// filling. The sanitizer build keeps its allocator and has ASan fill freed blocks the same way.
#include "FreedMemoryPoison.h"

#if !defined(__SANITIZE_ADDRESS__)

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <mutex>
#include <new>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr unsigned char poison = 0xA5;
constexpr std::size_t heldBlocks = 1 << 15;

struct Quarantine {
    std::mutex mutex;
    void* blocks[heldBlocks] = {};
    std::size_t next = 0;
};

Quarantine& quarantine()
{
    static Quarantine* held = new (std::malloc(sizeof(Quarantine))) Quarantine;
    return *held;
}

// Page-guarded blocks: a reserved range handed out a page (or more) a block, never reused.
constexpr std::size_t pageSize = 4096;
constexpr std::size_t arenaSize = std::size_t(1) << 36;
constexpr std::uint32_t guardedMagic = 0x67756172U;
constexpr std::size_t headerSize = 16;
// A case makes a few thousand blocks, its drives up to twenty thousand; past this many the rest
// come from malloc, so that the process's count of mappings stays well inside the kernel's limit
// (a family ends with under two thousand).
constexpr std::size_t guardedPerCase = 32768;

struct Header {
    std::uint32_t magic;
    std::uint32_t pages;
};

char* arena = nullptr;
std::size_t arenaUsed = 0;
std::size_t guardedThisCase = 0;
std::atomic<bool> guarding { false };
pthread_t guardingThread;
std::atomic<const void*> firstTouch { nullptr };

// Freed blocks whose memory is kept until the next case begins; past this many, the oldest go.
constexpr std::size_t keptFreedBlocks = 1 << 16;
struct FreedBlock {
    char* start;
    std::size_t length;
};

struct KeptFreed {
    std::mutex mutex;
    FreedBlock blocks[keptFreedBlocks] = {};
    std::size_t count = 0;

    void dropAll()
    {
        for (std::size_t index = 0; index < count; ++index)
            madvise(blocks[index].start, blocks[index].length, MADV_DONTNEED);
        count = 0;
    }
};

KeptFreed& keptFreed()
{
    static KeptFreed* kept = new (std::malloc(sizeof(KeptFreed))) KeptFreed;
    return *kept;
}

bool inArena(const void* block)
{
    const auto* byte = static_cast<const char*>(block);
    return arena && byte >= arena && byte < arena + arenaSize;
}

void* allocateGuarded(std::size_t size)
{
    if (!arena) {
        void* range = mmap(nullptr, arenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (range == MAP_FAILED)
            return nullptr;
        arena = static_cast<char*>(range);
    }
    const std::size_t pages = (size + headerSize + pageSize - 1) / pageSize;
    if (arenaUsed + pages * pageSize > arenaSize || guardedThisCase >= guardedPerCase)
        return nullptr;
    char* start = arena + arenaUsed;
    arenaUsed += pages * pageSize;
    ++guardedThisCase;
    auto* header = reinterpret_cast<Header*>(start);
    header->magic = guardedMagic;
    header->pages = std::uint32_t(pages);
    return start + headerSize;
}

void* allocate(std::size_t size)
{
    if (guarding.load(std::memory_order_relaxed) && pthread_equal(pthread_self(), guardingThread)) {
        if (void* block = allocateGuarded(size))
            return block;
    }
    void* block = std::malloc(size ? size : 1);
    if (!block)
        throw std::bad_alloc();
    return block;
}

void release(void* block) noexcept
{
    if (!block)
        return;
    if (inArena(block)) {
        char* start = static_cast<char*>(block) - headerSize;
        const auto* header = reinterpret_cast<const Header*>(start);
        const std::size_t length = std::size_t(header->pages) * pageSize;
        if (mprotect(start, length, PROT_NONE) != 0) {
            std::memset(block, poison, length - headerSize);
            return;
        }
        KeptFreed& kept = keptFreed();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        if (kept.count == keptFreedBlocks)
            kept.dropAll();
        kept.blocks[kept.count++] = { start, length };
        return;
    }
    std::memset(block, poison, malloc_usable_size(block));
    Quarantine& held = quarantine();
    void* oldest = nullptr;
    {
        const std::lock_guard<std::mutex> lock(held.mutex);
        oldest = held.blocks[held.next];
        held.blocks[held.next] = block;
        held.next = (held.next + 1) % heldBlocks;
    }
    std::free(oldest);
}

const bool perturbed = mallopt(M_PERTURB, poison) == 1;

}

void signalharnessGuardAllocations(bool guard)
{
    if (guard) {
        guardingThread = pthread_self();
        guardedThisCase = 0;
        firstTouch.store(nullptr);
        KeptFreed& kept = keptFreed();
        const std::lock_guard<std::mutex> lock(kept.mutex);
        kept.dropAll();
    }
    guarding.store(guard, std::memory_order_relaxed);
}

bool signalharnessForgiveTouch(const void* address)
{
    if (!inArena(address))
        return false;
    auto* page = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(address) & ~std::uintptr_t(pageSize - 1));
    if (mprotect(page, pageSize, PROT_READ | PROT_WRITE) != 0)
        return false;
    const void* none = nullptr;
    firstTouch.compare_exchange_strong(none, address);
    return true;
}

const void* signalharnessFirstTouchOfDeleted() { return firstTouch.load(); }

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { release(block); }

#else

// ASan keeps freed blocks from reuse but leaves their bytes: reads from Qt's own code, which it
// does not watch, would find the old contents. Filled, they find 0xA5 as in the plain build. The
// test environment's ASAN_OPTIONS are read after these and add to them.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "max_free_fill_size=4096:free_fill_byte=165"; }

void signalharnessGuardAllocations(bool) { }

bool signalharnessForgiveTouch(const void*) { return false; }

const void* signalharnessFirstTouchOfDeleted() { return nullptr; }

#endif
