#include "skin/drawtext.h"

#include <unordered_map>

namespace
{

// Enough for every text of every window several times over; past it the
// memory starts afresh rather than grow without end.
constexpr std::size_t rememberedwidthlimit = 8192;

std::unordered_map<std::string, int> rememberedwidths;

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
    const canvasfont &font = picture.font;
    // Font name, height and style decide a width; the colour does not.
    std::string key = font.name;
    key += '\x1F';
    key += std::to_string(font.height);
    key += '\x1F';
    key += char('0' + font.style);
    key += '\x1F';
    key += text;
    if (const auto found = rememberedwidths.find(key); found != rememberedwidths.end())
        return found->second;
    if (rememberedwidths.size() >= rememberedwidthlimit)
        rememberedwidths.clear();
    const int width = picture.textwidth(text);
    rememberedwidths.emplace(std::move(key), width);
    return width;
}
