#include "organiser/search.h"

searchresult searchresulttable[searchresultlimit];
std::int16_t searchresultcount = 0;

void clearsearchresults()
{
    for (searchresult &result : searchresulttable)
        result = searchresult{};
    searchresultcount = 0;
}
