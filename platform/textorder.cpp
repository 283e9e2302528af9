#include "platform/textorder.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <optional>

namespace
{

std::optional<QLocale> orderlocale; // set by a test; none: the default locale

// A collator opens the language's collation data, which is too dear to do
// for each of the many comparisons of a sort: one is kept per thread and
// made again only when the locale it was made for is no longer the one in
// force (a comparison of two locales costs no allocation, their names would).
struct heldcollator {
    QLocale locale;
    QCollator collator;
};

const QCollator &usercollator()
{
    thread_local std::optional<heldcollator> held;
    const QLocale locale = orderlocale ? *orderlocale : QLocale();
    if (!held || held->locale != locale) {
        // A C or POSIX locale names no language and would order by code
        // point, "Zoe" before "émile": the common order of Unicode's
        // collation, which English takes unchanged, stands in for it.
        QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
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
    return usercollator().compare(textof(a), textof(b));
}

void setuserorderlocale(std::string_view name)
{
    if (name.empty())
        orderlocale.reset();
    else
        orderlocale.emplace(QString::fromUtf8(name.data(), qsizetype(name.size())));
}
