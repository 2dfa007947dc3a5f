#pragma once

#include <cstddef>

namespace corvan {

// Records come from blocks of many cells, one free list per size, kept for the life of the
// program: a world database reads a quarter of a million records at start, and a heap
// allocation for each cost more than reading it. Under AddressSanitizer every record is
// its own allocation again, so that a use after free stays visible.
namespace record_pool {
void* allocate(std::size_t size);
void release(void* cell, std::size_t size) noexcept;
}  // namespace record_pool

// Base of the records and entries of the databases: new and delete go to the pool. With a
// virtual destructor, delete passes the size of the record's own kind.
struct PooledRecord {
    static void* operator new(std::size_t size) { return record_pool::allocate(size); }
    static void operator delete(void* cell, std::size_t size) noexcept {
        record_pool::release(cell, size);
    }
};

}  // namespace corvan
