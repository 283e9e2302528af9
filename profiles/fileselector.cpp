#include "profiles/fileselector.h"

#include "profiles/profileprefs.h"

#include <algorithm>
#include <cctype>

std::string profilenamewithextension(const std::string &typed)
{
    if (typed.size() >= 4 && typed.compare(typed.size() - 4, 4, ".pro") == 0)
        return typed;
    return typed + ".pro";
}

typedname checktypedprofilename(const std::string &typed, const std::vector<std::string> &existing)
{
    const std::string name = profilenamewithextension(typed);
    if (typed.empty() || !isplainfilename(typed) || !isplainfilename(name))
        return typedname::notplain;
    const auto same = [&name](const std::string &other) {
        return other.size() == name.size() &&
               std::equal(other.begin(), other.end(), name.begin(), [](char a, char b) {
                   return std::tolower((unsigned char)a) == std::tolower((unsigned char)b);
               });
    };
    return std::any_of(existing.begin(), existing.end(), same) ? typedname::exists : typedname::accepted;
}

std::string newprofilenamerefusal(const std::string &typed, const std::vector<std::string> &existing)
{
    switch (checktypedprofilename(typed, existing)) {
    case typedname::notplain:
        return notplainnametext;
    case typedname::exists:
        return profileexiststext;
    case typedname::accepted:
        break;
    }
    return {};
}
