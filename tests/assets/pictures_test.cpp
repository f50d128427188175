// The built-in pictures, icon and fonts as the windows show them: every picture a baseline 24-bit JPEG held
// by exactly one holder and drawn again at twice the size, the icon on every window, each key showing its
// normal face and each twin its pressed face at load, and the text drawn in the built-in fonts. Beside them,
// what only the page loads: every picture at four and six times its size, and the icons of the installable
// page.

#include <QDirIterator>
#include <QImageReader>
#include <QRawFont>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "assets/layouts.h"
#include "assets/resources.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/ports.h"
#include "platform/qt/qt_access.h"
#include "platform/twips.h"
#include "tests/assets/webp.h"

using namespace zolt;
using namespace Qt::StringLiterals;

namespace {

constexpr const FormLayout* kLayouts[] = {&frmheadLayout, &frmmainLayout, &jjjmLayout, &frmaboutLayout};

const FormLayout& layoutNamed(const QString& name) {
    for (const FormLayout* layout : kLayouts) {
        if (name == layout->name) return *layout;
    }
    qFatal("no window %s", qPrintable(name));
}

struct JpegFrame {
    int marker = 0;  // 0xC0 baseline, 0xC1 extended, 0xC2 progressive, ...; 0 when none was found
    int precision = 0;
    int components = 0;
};

// The frame header (SOFn) of a JPEG stream: the segments after the start marker, each with its length.
JpegFrame jpegFrame(const QByteArray& bytes) {
    auto byte = [&](qsizetype at) { return at < bytes.size() ? static_cast<quint8>(bytes[at]) : 0; };
    if (byte(0) != 0xFF || byte(1) != 0xD8) return {};
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        if (byte(at) != 0xFF) return {};
        const int marker = byte(at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) return {marker, byte(at + 4), byte(at + 9)};
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return {};
}

QStringList resourcesUnder(const QString& folder) {
    QStringList paths;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << it.next();
    paths.sort();
    return paths;
}

// Hue in degrees of a face where no glyph reaches: near the right end, three quarters down.
int faceHue(const QImage& image, QPoint topLeft, QSize face) {
    return image.pixelColor(topLeft + QPoint(face.width() - 5, face.height() * 3 / 4)).hsvHue();
}

constexpr int kBlue = 220, kAmber = 36, kGreen = 155, kTeal = 174;  // the pressed orange of 标 is amber too

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    ScopedSystemPorts ports_{SystemPorts{nullptr, nullptr, [] { QFAIL("ended"); }, [] {}}};

private slots:
    void initTestCase() { QVERIFY(installResources(kResources)); }

    // Every built-in picture is a baseline JPEG with three 8-bit components, decoded from memory, and every
    // one is held at load by exactly one holder: none is missing, none shared, none left over.
    void picturesAreBaselineJpegHeldOnce() {
        QStringList held;
        for (const FormLayout* layout : kLayouts) {
            if (layout->picture != nullptr) held << layout->picture;
            for (const ControlLayout& control : layout->controls) {
                if (control.picture != nullptr) held << control.picture;
            }
        }
        held.sort();
        QCOMPARE(held, resourcesUnder(":/pictures"));

        // Each is drawn once more at twice its size, for scaled screens; no other picture is there.
        QStringList sharp;
        for (const QString& path : held) sharp << QString(path).replace(":/pictures/", ":/pictures@2x/");
        QCOMPARE(resourcesUnder(":/pictures@2x"), sharp);

        for (const QString& path : held + sharp) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const JpegFrame frame = jpegFrame(file.readAll());
            QVERIFY2(frame.marker == 0xC0 && frame.precision == 8 && frame.components == 3, qPrintable(path));
            const QImage image(path);
            QVERIFY2(image.format() == QImage::Format_RGB32, qPrintable(path));
        }
        for (qsizetype i = 0; i < held.size(); ++i)
            QVERIFY2(QImage(sharp[i]).size() == QImage(held[i]).size() * 2, qPrintable(sharp[i]));
    }

    // For the page on phones each is drawn again at four and at six times its size as a lossless WebP image,
    // opaque, that decodes; no other picture is there.
    void pageSetsAtFourAndSixTimes() {
        const testing::WebpDecoder decoder;
        for (const int scale : {4, 6}) {
            const QString folder = u"%1/pictures@%2x/"_s.arg(ZOLT_ASSETS).arg(scale);
            QStringList expected;
            for (const QString& path : resourcesUnder(":/pictures")) {
                expected << folder +
                                QString(path).sliced(QString(":/pictures/").size()).replace(".jpg", ".webp");
            }
            expected.sort();
            QCOMPARE(resourcesUnder(folder), expected);

            for (const QString& path : expected) {
                const QString built = QString(path).replace(folder, ":/pictures/").replace(".webp", ".jpg");
                const QSize size = QImage(built).size() * scale;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray bytes = file.readAll();
                const testing::WebpHeader header = testing::webpHeader(bytes);
                QVERIFY2(header.size == size && !header.alpha, qPrintable(path));
                if (decoder.loaded()) QVERIFY2(decoder.decode(bytes).size() == size, qPrintable(path));
            }
        }
        QVERIFY2(decoder.loaded(),
                 "libwebp.so.7 is missing; scripts/setup.sh installs it (Debian package libwebp7)");
    }

    // The installable page's icons: the wordmark on transparency, and on an opaque square for a phone's home
    // screen; on a maskable one the wordmark keeps within the safe zone, the circle of 80 % of the size that
    // a launcher's mask always leaves.
    void pageIcons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("opaque");
        QTest::addColumn<bool>("maskable");
        QTest::newRow("any, 192") << "zolt-192.png" << 192 << false << false;
        QTest::newRow("any, 512") << "zolt-512.png" << 512 << false << false;
        QTest::newRow("maskable, 192") << "zolt-maskable-192.png" << 192 << true << true;
        QTest::newRow("maskable, 512") << "zolt-maskable-512.png" << 512 << true << true;
        QTest::newRow("home screen, 180") << "zolt-apple-180.png" << 180 << true << false;
    }
    void pageIcons() {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(bool, opaque);
        QFETCH(bool, maskable);
        const QImage image = QImage(ZOLT_ASSETS "/icon/"_L1 + name).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        const QRgb surround = image.pixel(0, 0);
        for (const QPoint corner : {QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QCOMPARE(image.pixel(corner), surround);
        QCOMPARE(qAlpha(surround), opaque ? 255 : 0);

        const double centre = size / 2.0, safe = size * 0.4;
        int drawn = 0, translucent = 0, outside = 0;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                translucent += qAlpha(image.pixel(x, y)) != 255;
                if (image.pixel(x, y) == surround) continue;
                ++drawn;
                // The pixel's corner farthest from the centre.
                const double dx = std::max(std::abs(x - centre), std::abs(x + 1 - centre));
                const double dy = std::max(std::abs(y - centre), std::abs(y + 1 - centre));
                outside += std::hypot(dx, dy) > safe;
            }
        }
        QVERIFY(drawn > size * size / 20);
        if (opaque) QCOMPARE(translucent, 0);
        if (maskable) QCOMPARE(outside, 0);
    }

    // Two 48 by 48 images, transparent around the letters; every window shows the icon.
    void iconOnEveryWindow() {
        QImageReader reader(":/icon/zolt.ico");
        QCOMPARE(reader.imageCount(), 2);
        for (int i = 0; i < reader.imageCount(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(48, 48));
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QCOMPARE(qAlpha(image.pixel(47, 47)), 0);
        }
        for (const FormLayout* layout : kLayouts) {
            Form form(*layout);
            form.load();
            const QIcon icon = nativeWidget(form)->windowIcon();
            QVERIFY2(icon.availableSizes() == QList<QSize>{QSize(48, 48)}, layout->name);
            const QImage shown = icon.pixmap(48).toImage();
            QVERIFY2(shown.size() == QSize(48, 48) && qAlpha(shown.pixel(0, 0)) == 0, layout->name);
        }
    }

    // At load the keys show their normal faces, where they belong in the window, and the twins off the
    // window hold the pressed faces.
    void facesAtLoad_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("hue");
        const QStringList digits{"Pic0", "Pic1", "Pic2", "Pic3", "Pic4",   "Pic5",
                                 "Pic6", "Pic7", "Pic8", "Pic9", "Picxsd", "Piczf"};
        QStringList twins;
        for (const QString& key : digits) twins << "fs" + key;
        const QStringList operators{"Picjs", "Picjq", "Piccy", "Picc", "Picdy"};
        QStringList simpleTwins;
        for (const QString& key : operators) simpleTwins << "fs" + key;
        QTest::newRow("standard, digit keys") << "Frmmain" << digits << kBlue;
        QTest::newRow("standard, operator and function keys")
            << "Frmmain" << operators + QStringList{"Picpf", "Pickf", "Picql"} << kBlue;
        QTest::newRow("standard, pressed digits") << "Frmmain" << twins << kAmber;
        QTest::newRow("standard, switch key") << "Frmmain" << QStringList{"Picjj"} << kGreen;
        QTest::newRow("standard, switch key pressed") << "Frmmain" << QStringList{"fsPicjj"} << kBlue;
        QTest::newRow("simple, operator keys") << "jjjm" << operators << kBlue;
        QTest::newRow("simple, pressed operators") << "jjjm" << simpleTwins << kAmber;
        QTest::newRow("simple, switch key") << "jjjm" << QStringList{"biaozhun"} << kTeal;
        QTest::newRow("simple, switch key pressed") << "jjjm" << QStringList{"biaozhunfs"} << kAmber;
    }
    void facesAtLoad() {
        QFETCH(QString, window);
        QFETCH(QStringList, boxes);
        QFETCH(int, hue);
        Form form(layoutNamed(window));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        const QImage shot = nativeWidget(form)->grab().toImage();
        for (const QString& name : boxes) {
            const QByteArray boxName = name.toLatin1();
            const PictureBox& box = form.pictureBox(PictureName{boxName.constData()});
            const int border = box.layout().border == Border::Single ? 1 : 0;
            const QSize face = nativePixmap(box.picture()).size();
            const QRect place = nativeWidget(box)->geometry();
            // A twin lies off the window, so it is rendered by itself.
            const int seen = QRect(QPoint(), shot.size()).contains(place)
                                 ? faceHue(shot, place.topLeft() + QPoint(border, border), face)
                                 : faceHue(nativeWidget(box)->grab().toImage(), QPoint(border, border), face);
            QVERIFY2(qAbs(seen - hue) <= 12, qPrintable(QStringLiteral("%1: hue %2").arg(name).arg(seen)));
        }
    }

    // The display fields are drawn in the black didone face, captions in the song face; a two-character
    // caption fits its label, and the song face holds every character the windows show.
    void textInBuiltInFonts_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        QTest::newRow("standard display") << "Frmmain"
                                          << "sr" << kDidoneFamily << 900;
        QTest::newRow("simple display") << "jjjm"
                                        << "sr" << kDidoneFamily << 900;
        QTest::newRow("standard link") << "Frmmain"
                                       << "Labelabout" << kSongFamily << 400;
        QTest::newRow("simple label") << "jjjm"
                                      << "Labelpf" << kSongFamily << 400;
        QTest::newRow("splash version") << "Frmhead"
                                        << "Label1" << kSongFamily << 400;
        QTest::newRow("about close, laid out as 宋体") << "Frmabout"
                                                       << "aboutgb" << kSongFamily << 400;
    }
    void textInBuiltInFonts() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, family);
        QFETCH(int, weight);
        Form form(layoutNamed(window));
        form.load();
        const QWidget* widget = nativeWidget(form)->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(QFontInfo(widget->font()).family(), family);
        QCOMPARE(QFontInfo(widget->font()).weight(), weight);
    }

    // The widest and tallest texts each display shows fit inside the field, clear of its border.
    void displayTextsFitTheirFields() {
        for (const auto& [window, text] :
             {std::pair{"Frmmain", "-1.2345679E+13"}, std::pair{"jjjm", " 1.4142135623731"}}) {
            Form form(layoutNamed(window));
            form.load();
            const QWidget* field = nativeWidget(form)->findChild<QWidget*>("sr");
            const QRect ink = field->fontMetrics().tightBoundingRect(QString::fromLatin1(text));
            QVERIFY2(ink.width() <= field->width() - 4 && ink.height() <= field->height() - 4, window);
        }
    }

    // Small captions are drawn crisp: nearly every pixel of their strokes is the laid-out colour, where a
    // smoothed thin stroke would fade into the background.
    void smallCaptionsInTheirColour() {
        Form form(jjjmLayout);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        const QImage shot = nativeWidget(form)->grab().toImage();
        const QColor background(jjjmLayout.backColor->red, jjjmLayout.backColor->green,
                                jjjmLayout.backColor->blue);
        for (const ControlLayout& control : jjjmLayout.controls) {
            if (control.kind != ControlKind::Label) continue;
            const QColor laidOut(control.foreColor->red, control.foreColor->green, control.foreColor->blue);
            const QRect box = nativeWidget(form.label(LabelName{control.name}))->geometry() & shot.rect();
            if (box.isEmpty()) continue;  // "更多" stands beyond the full-size window
            int ink = 0, inColour = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    const QColor pixel = shot.pixelColor(x, y);
                    if (pixel == background) continue;
                    ++ink;
                    if (qAbs(pixel.red() - laidOut.red()) <= 16 &&
                        qAbs(pixel.green() - laidOut.green()) <= 16 &&
                        qAbs(pixel.blue() - laidOut.blue()) <= 16)
                        ++inColour;
                }
            }
            QVERIFY2(ink > 20 && inColour >= ink * 9 / 10,
                     qPrintable(QStringLiteral("%1: %2 of %3 pixels in colour")
                                    .arg(control.name)
                                    .arg(inColour)
                                    .arg(ink)));
        }
    }

    void captionsFitAndHaveGlyphs() {
        const QRawFont song = QRawFont::fromFont(QFont(kSongFamily, kDefaultPoints));
        QVERIFY(song.isValid());
        QCOMPARE(song.familyName(), QString(kSongFamily));
        for (const FormLayout* layout : kLayouts) {
            Form form(*layout);
            form.load();
            QStringList texts{layout->caption};
            for (const ControlLayout& control : layout->controls) {
                if (control.toolTip != nullptr) texts << control.toolTip;
                if (control.kind != ControlKind::Label) continue;
                texts << control.text;
                const QString caption = QString::fromUtf8(control.text);
                if (caption.size() != 2) continue;
                const QWidget* label = nativeWidget(form.label(LabelName{control.name}));
                const QRect ink = label->fontMetrics().tightBoundingRect(caption);
                QVERIFY2(ink.width() <= label->width() && ink.height() <= label->height(), control.name);
            }
            for (const QString& text : texts) {
                for (const QChar c : text) QVERIFY2(song.supportsCharacter(c), qPrintable(text));
            }
        }
    }

    // At its full size the simple window shows only the top 13 pixel rows of its second-row labels: the
    // captions must end above its bottom edge. The window is rendered taller to see where they end.
    void simpleCaptionsAboveTheBottomEdge() {
        Form form(jjjmLayout);
        form.show();
        form.setHeight(1500);
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        const QImage shot = nativeWidget(form)->grab().toImage();
        const QRgb background =
            qRgb(jjjmLayout.backColor->red, jjjmLayout.backColor->green, jjjmLayout.backColor->blue);
        for (const ControlLayout& control : jjjmLayout.controls) {
            if (control.kind != ControlKind::Label || control.top != 360) continue;
            const QRect box = nativeWidget(form.label(LabelName{control.name}))->geometry();
            int lowest = -1;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    if (shot.pixel(x, y) != background) lowest = y;
                }
            }
            QVERIFY2(lowest >= 0 && lowest < pixelsFromTwips(kSimpleFullHeight),
                     qPrintable(QStringLiteral("%1 ends at row %2").arg(control.name).arg(lowest)));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
