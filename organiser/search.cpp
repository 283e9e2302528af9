#include "organiser/search.h"

constinit fixedtable<searchresult, searchresultlimit> searchresulttable;
std::int16_t searchresultcount = 0;

void clearsearchresults()
{
    searchresulttable.reset();
    searchresultcount = 0;
}

std::string searchcountline(int found, int limit)
{
    if (found < 1)
        return "No matches found";
    if (found > limit)
        return ">" + std::to_string(found - 1) + (found - 1 < 2 ? " match found" : " matches found");
    if (found == 1)
        return "1 match found";
    return std::to_string(found) + " matches found";
}
