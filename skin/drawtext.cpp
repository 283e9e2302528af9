#include "skin/drawtext.h"

#include "platform/keptanswers.h"

namespace
{

// Enough for every text of every window several times over.
keptanswers<int, 8192> rememberedwidths;

} // namespace

std::size_t nextcharacter(std::string_view text, std::size_t at)
{
    if (at >= text.size())
        return text.size();
    ++at;
    // Continuation bytes (10xxxxxx) belong to the character before them.
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
        ++at;
    return at;
}

std::string firstcharacters(std::string_view text, int n)
{
    std::size_t end = 0;
    for (int count = 0; count < n && end < text.size(); ++count)
        end = nextcharacter(text, end);
    return std::string(text.substr(0, end));
}

int measuredtextwidth(const canvas &picture, std::string_view text)
{
    if (text.empty())
        return 0;
    std::string key = fontkey(picture.font);
    key += text;
    if (const int *found = rememberedwidths.find(key))
        return *found;
    return rememberedwidths.keep(std::move(key), picture.textwidth(text));
}
