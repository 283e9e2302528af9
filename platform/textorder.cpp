#include "platform/textorder.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace
{

std::optional<QLocale> orderlocale; // set by a test; none: the default locale

// The locale whose collation orders the user's names. A C or POSIX locale
// names no language and would order by code point, "Zoe" before "émile": the
// common order of Unicode's collation, which English takes unchanged, stands
// in for it.
QLocale userorderlocale()
{
    static const QLocale common(QLocale::English, QLocale::UnitedStates);
    const QLocale locale = orderlocale ? *orderlocale : QLocale();
    return locale.language() == QLocale::C ? common : locale;
}

// English has no order of its own: it follows the common order.
bool followscommonorder(const QLocale &locale)
{
    return locale.language() == QLocale::English;
}

// An ASCII character's place in the common order at the strength the user's
// order compares at: 0 passed over (spaces, line breaks and punctuation), 1-10
// the digits, 11-36 the letters whatever their case; -1 where only the
// collator knows (symbols, which sort before the digits, and the other
// control characters).
constexpr std::array<std::int8_t, 128> commonweights = [] {
    std::array<std::int8_t, 128> weights{};
    weights.fill(-1);
    for (const char passed : std::string_view(" \t\n\v\f\r!\"#%&'()*,-./:;?@[\\]_{}"))
        weights[std::size_t(passed)] = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        weights[std::size_t(digit)] = std::int8_t(1 + digit - '0');
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        weights[std::size_t(letter)] = std::int8_t(11 + letter - 'a');
        weights[std::size_t(letter - 'a' + 'A')] = std::int8_t(11 + letter - 'a');
    }
    return weights;
}();

int commonweight(char character)
{
    const auto code = static_cast<unsigned char>(character);
    return code < commonweights.size() ? commonweights[code] : -1;
}

// The common order of two texts when it is decided on plain ASCII letters and
// digits alone: their first difference, what is passed over left out, falls
// on two of them or on the end of one text, or the texts hold nothing else
// and are level. Anything the collator alone weighs on the way (a letter
// beyond ASCII, which may carry an accent that decides, a symbol) leaves it
// undecided. Most names are told apart this way, so a start that sorts the
// contacts and bills of a profile need not open the collation data at all.
std::optional<int> commonorder(std::string_view a, std::string_view b)
{
    // As the collator has it: an empty text before any other, even one of spaces.
    if (a.empty() || b.empty())
        return a.empty() == b.empty() ? 0 : a.empty() ? -1 : 1;
    std::size_t ina = 0;
    std::size_t inb = 0;
    for (;;) {
        int weighta = 0;
        int weightb = 0;
        while (ina < a.size() && (weighta = commonweight(a[ina])) == 0)
            ++ina;
        while (inb < b.size() && (weightb = commonweight(b[inb])) == 0)
            ++inb;
        const bool endofa = ina == a.size();
        const bool endofb = inb == b.size();
        if ((!endofa && weighta < 0) || (!endofb && weightb < 0))
            return std::nullopt;
        if (endofa || endofb)
            return endofa == endofb ? 0 : endofa ? -1 : 1;
        if (weighta != weightb)
            return weighta < weightb ? -1 : 1;
        ++ina;
        ++inb;
    }
}

// A collator opens the language's collation data, which is too dear to do
// for each of the many comparisons of a sort: one is kept per thread and
// made again only when the locale it was made for is no longer the one in
// force (a comparison of two locales costs no allocation, their names would).
struct heldcollator {
    QLocale locale;
    QCollator collator;
};

const QCollator &usercollator(const QLocale &locale)
{
    thread_local std::optional<heldcollator> held;
    if (!held || held->locale != locale) {
        QCollator collator(locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(true);
        held.emplace(heldcollator{locale, std::move(collator)});
    }
    return held->collator;
}

QString textof(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

int comparetextforuser(std::string_view a, std::string_view b)
{
    if (a == b)
        return 0;
    const QLocale locale = userorderlocale();
    if (followscommonorder(locale))
        if (const std::optional<int> order = commonorder(a, b))
            return *order;
    return usercollator(locale).compare(textof(a), textof(b));
}

void setuserorderlocale(std::string_view name)
{
    if (name.empty())
        orderlocale.reset();
    else
        orderlocale.emplace(QString::fromUtf8(name.data(), qsizetype(name.size())));
}
