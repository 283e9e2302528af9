#include "platform/textorder.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <optional>
#include <string>

namespace
{

std::string orderlocale; // set by a test; empty: the default locale

// A collator opens the language's collation data, which is too dear to do
// for each of the many comparisons of a sort: one is kept per thread and
// made again only when the default locale changes.
struct heldcollator {
    QString localename;
    QCollator collator;
};

const QCollator &usercollator()
{
    thread_local std::optional<heldcollator> held;
    const QLocale locale = orderlocale.empty() ? QLocale() : QLocale(QString::fromStdString(orderlocale));
    const QString name = locale.name();
    if (!held || held->localename != name) {
        // A C or POSIX locale names no language and would order by code
        // point, "Zoe" before "émile": the common order of Unicode's
        // collation, which English takes unchanged, stands in for it.
        QCollator collator(locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale);
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setIgnorePunctuation(true);
        held.emplace(heldcollator{name, std::move(collator)});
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
    orderlocale = name;
}
