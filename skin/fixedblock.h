// The fixed-capacity array inside a record (a bill's 400 transactions) that
// holds memory only once it holds something: it reads like the array it
// replaces (block[i], range-for, a pointer to its first record, size()), and
// its N records are made the first time it is written, that is reached
// through a block that is not const. Read through a const block before that,
// it gives N empty records, T{}, shared by every such block, and makes
// nothing. Copies copy the records; a copy of an unmade block is unmade. The
// global tables of the same idea are fixedtable (skin/fixedtable.h).
//
// Single-threaded, as fixedtable.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>

template <typename T, std::size_t N> class fixedblock
{
  public:
    constexpr fixedblock() = default;
    fixedblock(const fixedblock &other) : items(other.items ? new T[N] : nullptr)
    {
        if (items)
            std::copy(other.items, other.items + N, items);
    }
    fixedblock &operator=(const fixedblock &other)
    {
        if (this == &other)
            return *this;
        if (!other.items) {
            clear();
            return *this;
        }
        std::copy(other.items, other.items + N, records());
        return *this;
    }
    fixedblock(fixedblock &&other) noexcept : items(other.items)
    {
        other.items = nullptr;
    }
    fixedblock &operator=(fixedblock &&other) noexcept
    {
        T *const mine = items;
        items = other.items;
        other.items = mine;
        return *this;
    }
    ~fixedblock()
    {
        delete[] items;
    }

    // Any integer index, so that block[i] never competes with the subscript
    // of the pointer the block converts to.
    template <std::integral I> T &operator[](I index)
    {
        return records()[index];
    }
    template <std::integral I> const T &operator[](I index) const
    {
        return firstrecord()[index];
    }
    operator T *()
    {
        return records();
    }
    operator const T *() const
    {
        return firstrecord();
    }
    T *begin()
    {
        return records();
    }
    T *end()
    {
        return records() + N;
    }
    const T *begin() const
    {
        return firstrecord();
    }
    const T *end() const
    {
        return firstrecord() + N;
    }
    static constexpr std::size_t size()
    {
        return N;
    }

    // The records have been made (written to at least once since the last clear).
    bool made() const
    {
        return items != nullptr;
    }
    // Every record back to T{}, by giving the records' memory back: a pointer
    // or reference into the block taken before does not outlive this.
    void clear()
    {
        delete[] items;
        items = nullptr;
    }

  private:
    T *records()
    {
        if (items == nullptr) [[unlikely]]
            make();
        return items;
    }
    [[gnu::noinline, gnu::cold]] void make()
    {
        items = new T[N]();
    }
    const T *firstrecord() const
    {
        return items ? items : emptyrecords();
    }
    [[gnu::noinline]] static const T *emptyrecords()
    {
        static const T empty[N]{};
        return empty;
    }

    T *items = nullptr;
};
