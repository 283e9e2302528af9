/*
 * Shows the program's icon in the notification area, keeping the icon, its menu and the menu's
 * actions in file-level state that createtrayicon builds and removetrayicon tears down. The
 * actions are kept in the order of the items given, separators included, so the item numbers of
 * settraymenucaption and traymenucaption are the positions in that list. Each call to
 * createtrayicon first removes what an earlier one made.
 */
#include "platform/tray.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

namespace
{

QPointer<QSystemTrayIcon> trayicon;
QPointer<QMenu> traymenu;
// Owned by the menu; cleared whenever the menu is deleted, so no pointer outlives it.
std::vector<QAction *> trayactions;

} // namespace

bool systemtrayavailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) && QSystemTrayIcon::isSystemTrayAvailable();
}

void removetrayicon()
{
    // The icon goes first, as it holds the menu as its context menu; a QPointer already emptied
    // gives null, which delete passes over.
    delete trayicon.data();
    delete traymenu.data();
    trayactions.clear();
}

bool createtrayicon(const std::vector<std::string> &picturefiles, const std::string &tip,
                    std::vector<traymenuitem> items, std::function<void()> leftclick)
{
    removetrayicon();
    // Only a widget application can show a tray icon; without one nothing is made.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QIcon icon;
    for (const std::string &file : picturefiles) {
        // Read as the format its name says: a format left to be guessed loads
        // every image plugin there is, each staying in memory.
        const QString path = QString::fromStdString(file);
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        // An unreadable file adds no picture; the icon may end up with none.
        if (const QImage picture = reader.read(); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    traymenu = new QMenu();
    for (traymenuitem &item : items) {
        // A separator still takes a place, so the items after it keep their numbers.
        if (item.caption == "-") {
            trayactions.push_back(traymenu->addSeparator());
            continue;
        }
        QAction *action = traymenu->addAction(QString::fromStdString(item.caption));
        QObject::connect(action, &QAction::triggered, [chosen = std::move(item.chosen)] {
            if (chosen)
                chosen();
        });
        trayactions.push_back(action);
    }
    trayicon = new QSystemTrayIcon(icon, QCoreApplication::instance());
    trayicon->setToolTip(QString::fromStdString(tip));
    trayicon->setContextMenu(traymenu);
    QObject::connect(trayicon, &QSystemTrayIcon::activated,
                     [leftclick = std::move(leftclick)](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && leftclick)
                             leftclick();
                     });
    // When no tray exists, the icon and menu are kept but never shown, so the tip and captions can
    // still be read back.
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return false;
    trayicon->show();
    return true;
}

void settraymenucaption(int item, const std::string &caption)
{
    // An item outside the list, such as 3 of three items, is ignored.
    if (item >= 0 && std::size_t(item) < trayactions.size())
        trayactions[std::size_t(item)]->setText(QString::fromStdString(caption));
}

std::string traymenucaption(int item)
{
    if (item < 0 || std::size_t(item) >= trayactions.size())
        return {};
    // A separator reads back as "-", just as it was given.
    return trayactions[std::size_t(item)]->isSeparator() ? "-" : trayactions[std::size_t(item)]->text().toStdString();
}

std::string traytip()
{
    return trayicon ? trayicon->toolTip().toStdString() : std::string();
}

bool trayiconshown()
{
    return trayicon && trayicon->isVisible();
}
