#include "organiser/search.h"

constinit fixedtable<searchresult, searchresultlimit> searchresulttable;
std::int16_t searchresultcount = 0;

void clearsearchresults()
{
    searchresulttable.reset();
    searchresultcount = 0;
}
