// Writes the user manual as a PDF from its Markdown source, with Qt's own
// Markdown reader and PDF writer. Pictures named in the source are read
// relative to the program folder, so the manual shows the skin as built.
//
//   orvanemanualgenerator <manual.md> <program folder> <Manual.pdf>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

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
    const QString markdown = QString::fromUtf8(source.readAll());

    // Pictures are named relative to the program folder, where the drawing
    // reads them; each is checked first, so that a missing one stops the build
    // instead of leaving a hole in the manual.
    const QString pdf = QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath();
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot enter %s\n", argv[2]);
        return 1;
    }
    const QRegularExpression picture(QStringLiteral("!\\[[^\\]]*\\]\\(([^)]+)\\)"));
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

    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(markdown);
    // Laid out for the PDF's own resolution, so the type keeps its size.
    document.documentLayout()->setPaintDevice(&writer);
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    document.setPageSize(page.size());
    QPainter painter(&writer);
    for (int index = 0; index < document.pageCount(); ++index) {
        if (index > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -index * page.height());
        document.drawContents(&painter, QRectF(0, index * page.height(), page.width(), page.height()));
        painter.restore();
    }
    painter.end();
    return QFile::exists(pdf) ? 0 : 1;
}
