// The text of a table record (a reminder, a transaction's details, a
// contact's fields): 8 bytes in the record, null while empty, else one block
// of its length and exactly its characters, from a pool of the texts' own
// that hands out blocks of their exact size. A std::string is 32 bytes
// in every record, used or not, and its block is rounded up to the capacity
// it grew to; tables of tens of thousands of records pay that many times.
// Read it wherever a std::string_view is read; it is assigned whole (from a
// std::string, a std::string_view or a C text), never changed in place.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class tabletext
{
  public:
    constexpr tabletext() noexcept = default;
    tabletext(std::string_view text)
    {
        assign(text);
    }
    tabletext(const std::string &text) : tabletext(std::string_view(text)) {}
    tabletext(const char *text) : tabletext(std::string_view(text)) {}
    tabletext(const tabletext &other) : tabletext(other.view()) {}
    tabletext(tabletext &&other) noexcept : block(other.block)
    {
        other.block = nullptr;
    }
    ~tabletext()
    {
        release();
    }

    tabletext &operator=(const tabletext &other)
    {
        if (this != &other)
            assign(other.view());
        return *this;
    }
    tabletext &operator=(tabletext &&other) noexcept
    {
        char *const mine = block;
        block = other.block;
        other.block = mine;
        return *this;
    }
    tabletext &operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    tabletext &operator=(const std::string &text)
    {
        assign(text);
        return *this;
    }
    tabletext &operator=(const char *text)
    {
        assign(text);
        return *this;
    }

    std::string_view view() const noexcept
    {
        if (!block)
            return {};
        const auto first = static_cast<unsigned char>(block[0]);
        return first != longmark ? std::string_view(block + 1, first) : longview();
    }
    operator std::string_view() const noexcept
    {
        return view();
    }
    // A copy to change or to keep apart from the record.
    std::string str() const
    {
        return std::string(view());
    }

    bool empty() const noexcept
    {
        return block == nullptr;
    }
    std::size_t size() const noexcept
    {
        return view().size();
    }
    const char *data() const noexcept
    {
        return view().data();
    }
    char operator[](std::size_t index) const noexcept
    {
        return view()[index];
    }
    const char *begin() const noexcept
    {
        return data();
    }
    const char *end() const noexcept
    {
        return data() + size();
    }
    void clear() noexcept
    {
        release();
    }
    // The text made size bytes long, its bytes to be written at once through
    // the answer (null for an empty text): a reader decodes a file's text
    // where the table keeps it, with no copy made first.
    char *resizeunwritten(std::size_t size);

    // The reads of std::string that leave it as it is, on the text.
    bool starts_with(std::string_view start) const noexcept
    {
        return view().starts_with(start);
    }
    bool ends_with(std::string_view end) const noexcept
    {
        return view().ends_with(end);
    }
    std::size_t find(std::string_view part, std::size_t from = 0) const noexcept
    {
        return view().find(part, from);
    }
    std::size_t find(char c, std::size_t from = 0) const noexcept
    {
        return view().find(c, from);
    }
    std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const
    {
        return view().substr(from, count);
    }

    friend bool operator==(const tabletext &a, const tabletext &b) noexcept
    {
        return a.view() == b.view();
    }
    friend bool operator==(const tabletext &a, std::string_view b) noexcept
    {
        return a.view() == b;
    }
    friend bool operator==(const tabletext &a, const std::string &b) noexcept
    {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const tabletext &a, const char *b) noexcept
    {
        return a.view() == std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const tabletext &a, const tabletext &b) noexcept
    {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const tabletext &a, std::string_view b) noexcept
    {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const tabletext &a, const std::string &b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const tabletext &a, const char *b) noexcept
    {
        return a.view() <=> std::string_view(b);
    }

  private:
    // The block starts with the length in one byte, the characters after it.
    // A longer text (rare: a contact's comments, a pasted text) has the mark
    // there and its length in the four bytes after. One byte, as the heap
    // hands out blocks in steps of 16 bytes: a 21 to 23 character text
    // takes one step more with a four-byte length.
    static constexpr unsigned char longmark = 255;
    using longlength = std::uint32_t;

    static constexpr std::size_t headsize(std::size_t size)
    {
        return size >= longmark ? 1 + sizeof(longlength) : 1;
    }

    std::string_view longview() const noexcept;
    // A block for a text of size bytes, its length written, its characters not.
    static char *makeblock(std::size_t size);
    void assign(std::string_view text);
    void release() noexcept;

    char *block = nullptr;
};

// The text itself, as a std::string prints (test messages).
std::ostream &operator<<(std::ostream &stream, const tabletext &text);

std::string operator+(const std::string &a, const tabletext &b);
std::string operator+(const tabletext &a, const std::string &b);
std::string operator+(const char *a, const tabletext &b);
std::string operator+(const tabletext &a, const char *b);
