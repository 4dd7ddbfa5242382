// The program's icon: set at start-up with a picture for every size drawn,
// and the Windows .ico made from the same drawing.
#include "Application.h"

#include <QImageReader>
#include <QTest>

namespace {

const QList<QSize> DrawnSizes = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};

} // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void windowIconHasEverySize();
    void windowsIconMatchesTheDrawing();
};

void AppIconTest::windowIconHasEverySize()
{
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(), DrawnSizes);
    for (const QSize& size : DrawnSizes) {
        const QPixmap picture = icon.pixmap(size);
        QCOMPARE(picture.size(), size);
        // Not blank: the drawing has opaque pixels.
        QVERIFY(picture.toImage().pixelColor(size.width() / 2, size.height() / 2).alpha() > 0);
    }
}

void AppIconTest::windowsIconMatchesTheDrawing()
{
    QImageReader reader(QStringLiteral(NEXOLAR_ICON_DIR "/nexolar-config.ico"));
    QCOMPARE(reader.format(), QByteArray("ico"));
    QCOMPARE(reader.imageCount(), DrawnSizes.size());
    for (int entry = 0; entry < reader.imageCount(); ++entry) {
        QVERIFY(reader.jumpToImage(entry));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), DrawnSizes.at(entry));
        const QImage drawn(QStringLiteral(":/icons/nexolar-config-%1.png").arg(image.width()));
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32),
                 drawn.convertToFormat(QImage::Format_ARGB32));
    }
}

// The program's own application object sets the icon.
int main(int argc, char* argv[])
{
    TApplication application(argc, argv);
    AppIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "AppIconTest.moc"
