#include "platform/editbox.h"

#include "platform/canvas.h"
#include "platform/forms.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace
{

class hiddeneditbox : public QLineEdit
{
  public:
    hiddeneditbox(QWidget *parent, editboxhandlers handlers) : QLineEdit(parent), handlers(std::move(handlers))
    {
        setFrame(false);
        hide();
    }
    editboxhandlers handlers;

  protected:
    bool event(QEvent *event) override
    {
        // Tab and Shift+Tab move between the program's own fields, not Qt's focus chain.
        if (event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && handlers.tab) {
                handlers.tab(key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier);
                return true;
            }
        }
        return QLineEdit::event(event);
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        if (handlers.keydown)
            handlers.keydown(event->key(), event->modifiers() & Qt::ShiftModifier,
                             event->modifiers() & Qt::ControlModifier);
        if (event->matches(QKeySequence::Paste)) {
            pastewhatfits();
            return;
        }
        // Enter and Esc are the program's: a line edit passes them on to the
        // window behind it, which would take the same key a second time.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QMenu *menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (QAction *paste = menu->findChild<QAction *>(QStringLiteral("edit-paste"))) {
            disconnect(paste, &QAction::triggered, nullptr, nullptr);
            connect(paste, &QAction::triggered, this, [this] { pastewhatfits(); });
        }
        menu->popup(event->globalPos());
    }

  public:
    bool shortened = false; // the last paste did not fit whole
    int limit = 32767;      // the characters typing may bring the box to

    // The room typing has: the limit, or the text the program put in when
    // that is longer, which shows whole and is stored whole unless the user
    // shortens it. Typing then never makes it longer than it was put in.
    void makeroomfor(const QString &text)
    {
        setMaxLength(std::max<qsizetype>(limit, text.size()));
    }

    // A paste keeps what fits in the field (the box's own rule) and says
    // when it left some out, where the user is looking.
    void pastewhatfits()
    {
        const QString clip = QGuiApplication::clipboard()->text();
        const qsizetype room = maxLength() - (text().size() - selectedText().size());
        shortened = clip.size() > room;
        paste();
        if (shortened)
            QToolTip::showText(mapToGlobal(QPoint(0, height())),
                               QStringLiteral("Shortened to fit: this field holds %1 characters").arg(maxLength()),
                               this);
    }
};

std::array<QPointer<hiddeneditbox>, formcount> boxes;
// A box is made when it is first used: making one sets up the widget style and
// fonts, which the start-up need not wait for. Emptying a box or putting it
// away is no use of it (a skin load wipes and parks the unlock window's): a
// box put away keeps where it was put and that it is hidden, for when it is
// made.
struct pendingbox {
    editboxhandlers handlers;
    std::optional<std::pair<std::string, int>> font;
    std::optional<bool> password;
    std::optional<QRect> geometry;
    bool hidden = false;
};
std::array<std::optional<pendingbox>, formcount> pendingboxes;

hiddeneditbox *existingbox(int form)
{
    if (form < 0 || form >= formcount)
        return nullptr;
    return boxes[std::size_t(form)].data();
}

// The settings a box is given before it is made, kept until it is.
pendingbox *pendingof(int form)
{
    if (form < 0 || form >= formcount || existingbox(form))
        return nullptr;
    auto &pending = pendingboxes[std::size_t(form)];
    return pending ? &*pending : nullptr;
}

QWidget *formwidget(int form)
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->property("orvaneform").toInt() == form && widget->property("orvaneform").isValid())
            return widget;
    return nullptr;
}

hiddeneditbox *boxof(form::id form)
{
    if (form >= formcount)
        return nullptr;
    auto &pending = pendingboxes[std::size_t(form)];
    if (pending && !boxes[std::size_t(form)]) {
        pendingbox settings = std::move(*pending);
        pending.reset();
        if (QWidget *host = formwidget(form)) {
            boxes[std::size_t(form)] = new hiddeneditbox(host, std::move(settings.handlers));
            if (settings.font)
                seteditboxfont(form, settings.font->first, settings.font->second);
            if (settings.password)
                seteditboxpassword(form, *settings.password);
            if (settings.geometry)
                boxes[std::size_t(form)]->setGeometry(*settings.geometry);
            if (settings.hidden)
                boxes[std::size_t(form)]->setVisible(false);
        }
    }
    return boxes[std::size_t(form)].data();
}

} // namespace

void createeditbox(form::id form, editboxhandlers handlers)
{
    if (form >= formcount || boxes[std::size_t(form)] || !formwidget(form))
        return;
    pendingboxes[std::size_t(form)] = pendingbox{std::move(handlers), std::nullopt, std::nullopt, std::nullopt, false};
}

void placeeditbox(form::id form, int x, int y, int width, int height)
{
    if (hiddeneditbox *box = boxof(form))
        box->setGeometry(x, y, width, height);
}

void showeditbox(form::id form, bool shown)
{
    if (hiddeneditbox *box = boxof(form))
        box->setVisible(shown);
}

void putawayeditbox(form::id form, int x, int y, int width, int height)
{
    if (pendingbox *pending = pendingof(form)) {
        pending->geometry = QRect(x, y, width, height);
        pending->hidden = true;
        return;
    }
    showeditbox(form, false);
    placeeditbox(form, x, y, width, height);
}

bool editboxshown(form::id form)
{
    const hiddeneditbox *box = existingbox(form);
    return box && box->isVisible();
}

void focuseditbox(form::id form)
{
    if (hiddeneditbox *box = boxof(form))
        box->setFocus(Qt::OtherFocusReason);
}

bool typeintoeditbox(form::id form, const typedkey &key)
{
    hiddeneditbox *box = existingbox(form);
    // A key pressed in a window goes to the window's focus widget, whether the
    // window is the active one or not.
    if (!box || box->isHidden() || box->window()->focusWidget() != box)
        return false;
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, key.shift);
    modifiers.setFlag(Qt::ControlModifier, key.control);
    modifiers.setFlag(Qt::AltModifier, key.alt);
    modifiers.setFlag(Qt::KeypadModifier, key.keypad);
    QKeyEvent press(QEvent::KeyPress, key.key, modifiers, QString::fromStdString(key.text));
    QApplication::sendEvent(box, &press);
    return true;
}

std::string editboxtext(form::id form)
{
    const hiddeneditbox *box = existingbox(form);
    return box ? box->text().toStdString() : std::string();
}

void seteditboxtext(form::id form, const std::string &text)
{
    // A box not made yet is empty already: emptying it does not make it.
    if (text.empty() && pendingof(form))
        return;
    if (hiddeneditbox *box = boxof(form)) {
        const QString shown = QString::fromStdString(text);
        box->makeroomfor(shown);
        box->setText(shown);
    }
}

void seteditboxmaxlength(form::id form, int maxlength)
{
    if (hiddeneditbox *box = boxof(form)) {
        box->limit = maxlength > 0 ? maxlength : 32767;
        box->makeroomfor(box->text());
    }
}

void seteditboxpassword(form::id form, bool password)
{
    if (pendingbox *pending = pendingof(form)) {
        pending->password = password;
        return;
    }
    if (hiddeneditbox *box = boxof(form)) {
        box->setEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
        if (password) // the same mark on every machine
            box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        else
            box->setStyleSheet(QString());
    }
}

void seteditboxfont(form::id form, const std::string &family, int cellheight)
{
    if (pendingbox *pending = pendingof(form)) {
        pending->font = std::make_pair(family, cellheight);
        return;
    }
    if (hiddeneditbox *box = boxof(form)) {
        canvasfont wanted;
        wanted.name = family;
        wanted.height = cellheight > 0 ? cellheight : wanted.height;
        box->setFont(qfontofcanvasfont(wanted));
        // The box is only as high as the field's inside: no room is lost to margins.
        box->setTextMargins(0, 0, 0, 0);
        box->setContentsMargins(0, 0, 0, 0);
    }
}

int editboxtextheight(form::id form)
{
    const hiddeneditbox *box = boxof(form);
    // The line edit keeps a pixel above and below its text.
    return box ? QFontMetrics(box->font()).height() + 2 : 0;
}

void selecteditboxtext(form::id form)
{
    if (hiddeneditbox *box = boxof(form))
        box->selectAll();
}

void pasteintoeditbox(form::id form)
{
    if (hiddeneditbox *box = boxof(form))
        box->pastewhatfits();
}

bool editboxpasteshortened(form::id form)
{
    const hiddeneditbox *box = existingbox(form);
    return box && box->shortened;
}
