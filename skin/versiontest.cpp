/*
 * Reads a version number from text into versiontestkept and compares it with this program's
 * version by printing it as text.
 */
#include "skin/versiontest.h"

#include "skin/textcode.h"

#include <cstdio>
#include <string>

versionteststate versiontestkept;
double &lastparsedversion = versiontestkept.lastparsedversion;

void resetversionteststate()
{
    versiontestkept = versionteststate{};
}

bool parseversion(std::string_view text)
{
    // safestrtofloat gives -1 for what is no number; a version of -1 is no
    // version either.
    const double value = safestrtofloat(text);
    lastparsedversion = value == -1.0 ? 0 : value;
    return value != -1.0;
}

int compareversion(double version)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3G", version);
    return std::string_view(text).compare(programversion);
}

// This relies on the last parseversion; after a failed one the 0 left there prints "0", which
// never equals programversion.
bool fileversioniscurrent()
{
    return compareversion(lastparsedversion) == 0;
}

bool versionisnewer(std::string_view text)
{
    return parseversion(text) && compareversion(lastparsedversion) > 0;
}
