// A fixed-capacity global table whose records are made on first use. The big
// tables hold megabytes of records with strings and canvases; as plain arrays
// they were all constructed before main, every page touched, whether the run
// needed them or not. This one starts as a null pointer (constant-initialised:
// nothing runs before main) and value-constructs all N records on the heap the
// first time any record is read or written, so it reads like the array it
// replaces: table[i], range-for, table.size(), table.data().
//
// Single-threaded: no lock guards the first build.
#pragma once

#include <cstddef>

template <typename T, std::size_t N> class fixedtable
{
  public:
    constexpr fixedtable() = default;
    // A global table has one home; a copy would be a second table.
    fixedtable(const fixedtable &) = delete;
    fixedtable &operator=(const fixedtable &) = delete;
    // A table inside a record (a list box's rows) moves with its record, so
    // the record can be put back to its defaults by assigning a fresh one.
    fixedtable(fixedtable &&other) noexcept : items(other.items)
    {
        other.items = nullptr;
    }
    fixedtable &operator=(fixedtable &&other) noexcept
    {
        T *const mine = items;
        items = other.items;
        other.items = mine;
        return *this;
    }
    // Null afterwards, so a later destructor of another global that still
    // reads the table builds a fresh one instead of reading freed records.
    ~fixedtable()
    {
        delete[] items;
        items = nullptr;
    }

    T &operator[](std::size_t index)
    {
        return records()[index];
    }
    const T &operator[](std::size_t index) const
    {
        return records()[index];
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
        return records();
    }
    const T *end() const
    {
        return records() + N;
    }
    T *data()
    {
        return records();
    }
    const T *data() const
    {
        return records();
    }
    static constexpr std::size_t size()
    {
        return N;
    }

    // An unbuilt table is in its default state: every record T{}. A clear that
    // only returns records to T{} can skip it and leave its pages untouched.
    bool built() const
    {
        return items != nullptr;
    }
    // Every record back to T{}. Assigned in place rather than freed, so a
    // reference or pointer into the table taken before stays valid.
    void reset()
    {
        if (items == nullptr)
            return;
        for (std::size_t i = 0; i < N; ++i)
            items[i] = T{};
    }

  private:
    T *records() const
    {
        if (items == nullptr) [[unlikely]]
            build();
        return items;
    }
    // Out of line and cold: the test on every access stays one compare.
    [[gnu::noinline, gnu::cold]] void build() const
    {
        // "()" value-initialises: fields without a default read 0, as they
        // did in the zero-filled static array.
        items = new T[N]();
    }

    // Mutable so that a read through a const table may build it.
    mutable T *items = nullptr;
};
