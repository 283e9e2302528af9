// The id of one thing of a family (a window, a view, a box inside a window,
// a question, a deferred action): made from a number only on purpose, read as
// its number anywhere (a table index, a stored field). A bare number does not
// compile where an id is expected, nor compares with one, nor does an id of
// one family compare with an id of another.
#pragma once

#include <concepts>
#include <cstdint>

// "None" in every 16-bit field of ids and indices (mywindow id, view id,
// selected item, ...): reads as 0xFFFF where a number is kept, and as the
// empty id of every family.
struct noidvalue {
    constexpr operator std::uint16_t() const
    {
        return 0xFFFF;
    }
};
inline constexpr noidvalue noid{};

template <typename family> class typedid
{
  public:
    constexpr typedid() = default;
    constexpr explicit typedid(std::uint16_t number) : value(number) {}
    constexpr typedid(noidvalue) : value(noid) {}
    constexpr operator std::uint16_t() const
    {
        return value;
    }
    // The id so many places on in a run of its family (the converter's unit
    // menus, one per group).
    friend constexpr typedid operator+(typedid first, int offset)
    {
        return typedid(std::uint16_t(first.value + offset));
    }
    friend constexpr bool operator==(typedid, typedid) = default;
    // A bare number beside an id is a name missing.
    template <std::same_as<int> number> friend bool operator==(typedid, number) = delete;

  private:
    std::uint16_t value = 0;
};

// Two families' ids would otherwise compare as their numbers: a view that
// happens to share a form's number is no such form.
template <typename family, typename other>
requires(!std::same_as<family, other>) bool operator==(typedid<family>, typedid<other>) = delete;
