// Writes the user manual as a PDF from its Markdown source, with Qt's own
// Markdown reader and PDF writer. Pictures named in the source are read from
// beside the source when they are there (the program at work), else relative
// to the program folder (the skin as built).
//
//   orvanemanualgenerator <manual.md> <program folder> <Manual.pdf>

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

namespace
{

// Pictures are shown at most as wide as the page and as high as the given
// height, so that no picture leaves more than that much of a page empty
// before it. Sizes are in the 96-dots-an-inch units the layout scales to the
// writer's resolution.
void fitpictures(QTextDocument &document, qreal width, qreal height)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QImage image(format.name());
            if (image.isNull())
                continue;
            const qreal scale = std::min({1.0, width / image.width(), height / image.height()});
            format.setWidth(image.width() * scale);
            format.setHeight(image.height() * scale);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
}

// The manual laid out whole, afresh, for the writer's pages, with a page
// break before each heading numbered in breaks.
std::unique_ptr<QTextDocument> layoutmanual(const QString &markdown, QPdfWriter &writer, const QSizeF &page,
                                            const std::set<int> &breaks)
{
    auto document = std::make_unique<QTextDocument>();
    QFont font = document->defaultFont();
    font.setPointSizeF(10.5);
    document->setDefaultFont(font);
    document->setMarkdown(markdown);
    const qreal dotscale = writer.logicalDpiY() / 96.0;
    fitpictures(*document, page.width() / dotscale, page.height() * 0.42 / dotscale);
    for (const int number : breaks) {
        const QTextBlock block = document->findBlockByNumber(number);
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
    // Laid out for the PDF's own resolution, so the type keeps its size.
    document->documentLayout()->setPaintDevice(&writer);
    document->setPageSize(page);
    document->pageCount();
    return document;
}

// The first block that must start a page: a paragraph split across two
// pages (the layout draws a block whole wherever it touches a page, and the
// PDF keeps the lines cut off at the page's edge as text, so that copied out
// they would come twice), or a heading that stands alone at the foot of a
// page, what follows it starting on the next one. -1 when there is none.
int blocktostartapage(QTextDocument &document, qreal pageheight)
{
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    const auto pageof = [pageheight](qreal y) { return int(y / pageheight); };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (block.layout() && block.layout()->lineCount() > 1 && box.height() < pageheight / 2) {
            const QTextLayout &lines = *block.layout();
            const qreal first = box.top() + lines.lineAt(0).y();
            const QTextLine last = lines.lineAt(lines.lineCount() - 1);
            if (pageof(first) != pageof(box.top() + last.y() + last.height() - 1))
                return block.blockNumber();
        }
        const QTextBlock next = block.next();
        if (block.blockFormat().headingLevel() == 0 || !next.isValid() || !next.layout() ||
            next.layout()->lineCount() == 0)
            continue;
        const qreal followingtop = layout->blockBoundingRect(next).top() + next.layout()->lineAt(0).y();
        if (pageof(followingtop) != pageof(box.top()))
            return block.blockNumber();
    }
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <manual.md> <program folder> <Manual.pdf>\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString markdown = QString::fromUtf8(source.readAll());
    const QDir sourcefolder = QFileInfo(source).absoluteDir();

    // Pictures are named relative to the program folder, where the drawing
    // reads them; each is checked first, so that a missing one stops the build
    // instead of leaving a hole in the manual.
    const QString pdf = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot enter %s\n", argv[2]);
        return 1;
    }
    // A picture beside the manual's source (the pictures of the program at
    // work, taken by scripts/manualpictures.sh) is read from there.
    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
    for (const QRegularExpressionMatch &match : picture.globalMatch(QString(markdown))) {
        const QString besidesource = sourcefolder.absoluteFilePath(match.captured(1));
        if (QFileInfo::exists(besidesource))
            markdown.replace(QStringLiteral("](") + match.captured(1) + QStringLiteral(")"),
                             QStringLiteral("](") + besidesource + QStringLiteral(")"));
    }
    for (const QRegularExpressionMatch &match : picture.globalMatch(markdown))
        if (QImage(match.captured(1)).isNull()) {
            std::fprintf(stderr, "cannot read the picture %s\n", qPrintable(match.captured(1)));
            return 1;
        }

    QPdfWriter writer(pdf);
    writer.setTitle(QStringLiteral("Orvane user manual"));
    writer.setCreator(QStringLiteral("Orvane"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setResolution(150);

    // A paragraph split by a page's foot, or a heading alone there, goes to
    // the next page; each move changes what comes after, so the next is
    // found in the manual laid out again.
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    std::set<int> breaks;
    std::unique_ptr<QTextDocument> laidout = layoutmanual(markdown, writer, page.size(), breaks);
    for (int block = blocktostartapage(*laidout, page.height()); block >= 0 && !breaks.count(block);
         block = blocktostartapage(*laidout, page.height())) {
        breaks.insert(block);
        // A heading carries what follows it onto the new page.
        if (laidout->findBlockByNumber(block).blockFormat().headingLevel() > 0)
            breaks.erase(block + 1);
        laidout = layoutmanual(markdown, writer, page.size(), breaks);
    }
    QTextDocument &document = *laidout;
    QPainter painter(&writer);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        // A clip a pixel inside the page at both ends leaves out the blocks
        // that only touch its edges, so the PDF's text holds each line once.
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, index * page.height() + 1, page.width(), page.height() - 2);
        painter.setClipRect(QRectF(0, index * page.height(), page.width(), page.height()));
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return QFile::exists(pdf) ? 0 : 1;
}
