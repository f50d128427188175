// The four windows' layouts, loaded as the program loads them, checked where a slip is easy to make and
// hard to see: pixel geometry, pictures that must fill their keys, holders that must stay out of sight,
// and keys with their pressed twins. Each window is also rendered to a PNG in the temporary directory.

#include <QDir>
#include <QtTest>

#include "assets/layouts.h"
#include "platform/form.h"
#include "platform/ports.h"
#include "platform/qt/qt_access.h"
#include "platform/twips.h"

using namespace zolt;
namespace frmmain = zolt::controls::frmmain;
namespace simple = zolt::controls::jjjm;
namespace frmabout = zolt::controls::frmabout;

namespace {

const FormLayout* layoutNamed(const QString& name) {
    for (const FormLayout* layout : {&frmheadLayout, &frmmainLayout, &jjjmLayout, &frmaboutLayout}) {
        if (name == layout->name) return layout;
    }
    return nullptr;
}

// The pressed twins and the exchange holder `Pic`: picture boxes that only hold pictures.
bool isHolder(const FormLayout& layout, const ControlLayout& control) {
    if (control.kind != ControlKind::PictureBox) return false;
    if (QString(control.name) == "Pic") return true;
    for (const ControlLayout& key : layout.controls) {
        if (key.pressedFace != nullptr && QString(key.pressedFace) == control.name) return true;
    }
    return false;
}

const QPixmap& pictureOf(const Form& form, const char* name) {
    return nativePixmap(form.pictureBox(PictureName{name}).picture());
}

QRect pixelRect(const ControlLayout& control) {
    return {pixelsFromTwips(control.left), pixelsFromTwips(control.top), pixelsFromTwips(control.width),
            pixelsFromTwips(control.height)};
}

}  // namespace

class LayoutsTest : public QObject {
    Q_OBJECT

private:
    // Nothing may end the program or open anything while the windows are loaded here.
    ScopedSystemPorts ports_{SystemPorts{nullptr, nullptr, [] { QFAIL("ended"); }, [] {}}};

private slots:
    void windowsAtTheirPlaces_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::newRow("splash") << "Frmhead" << QRect(221, 259, 579, 238) << "欢迎界面";
        QTest::newRow("standard") << "Frmmain" << QRect(750, 229, 182, 335) << "竞赛版";
        QTest::newRow("simple") << "jjjm" << QRect(72, 4, 301, 37) << "精简界面";
        QTest::newRow("about") << "Frmabout" << QRect(280, 281, 463, 181) << "关于";
    }
    void windowsAtTheirPlaces() {
        QFETCH(QString, window);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        Form form(*layoutNamed(window));
        form.load();
        QCOMPARE(nativeWidget(form)->geometry(), geometry);
        QCOMPARE(nativeWidget(form)->windowTitle(), caption);
        const QIcon icon = nativeWidget(form)->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(48, 48)));
        static const qint64 sameIcon = icon.cacheKey();  // all four windows show the one icon
        QCOMPARE(icon.cacheKey(), sameIcon);
        // A background picture fills its window exactly.
        const QPixmap& background = nativePixmap(Picture::fromResource(form.layout().picture));
        if (!background.isNull()) QCOMPARE(background.size(), geometry.size());
    }

    // Every visible picture exactly fills the inside of its box; the exit key and the credits are one and
    // three rows taller than their boxes and are cut at the bottom.
    void picturesFillTheirKeys_data() {
        QTest::addColumn<QString>("window");
        for (const char* window : {"Frmmain", "jjjm", "Frmabout"}) QTest::newRow(window) << window;
    }
    void picturesFillTheirKeys() {
        QFETCH(QString, window);
        Form form(*layoutNamed(window));
        form.load();
        const QMap<QString, int> rowsCut{{"Picend", 1}, {"Picture1", 3}};
        for (const ControlLayout& control : form.layout().controls) {
            if (control.kind != ControlKind::PictureBox || isHolder(form.layout(), control)) continue;
            const int border = control.border == Border::Single ? 1 : 0;
            const QSize inside = pixelRect(control).size() - QSize(2 * border, 2 * border);
            const QSize picture = pictureOf(form, control.name).size();
            QVERIFY2(picture == inside + QSize(0, rowsCut.value(control.name)), control.name);
        }
        if (window == "Frmmain")
            QCOMPARE(pixelRect(form.pictureBox(frmmain::Pic7).layout()).size(), QSize(37, 27));
        if (window == "jjjm")
            QCOMPARE(pixelRect(form.pictureBox(simple::Picdy).layout()).size(), QSize(27, 20));
    }

    // The holders are never seen: right of the standard window, below the simple window at both of its
    // sizes. The simple window's sizes show the second row or the "more" label, never both.
    void holdersOutOfSight_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");  // twips
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("standard") << "Frmmain" << QSize(2730, 5025) << QStringList{};
        QTest::newRow("simple, full")
            << "jjjm" << QSize(kSimpleFullWidth, kSimpleFullHeight) << QStringList{"labelmore"};
        QTest::newRow("simple, hidden")
            << "jjjm" << QSize(kSimpleHiddenWidth, kSimpleHiddenHeight)
            << QStringList{"Labelpf",  "Labelkf",   "Labelzf",    "Labelqc",  "labelyc",
                           "Labelend", "Labelpage", "Labelabout", "Labelhelp"};
    }
    void holdersOutOfSight() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(QStringList, hidden);
        const FormLayout& layout = *layoutNamed(window);
        const QRect client(0, 0, pixelsFromTwips(size.width()), pixelsFromTwips(size.height()));
        int holders = 0;
        for (const ControlLayout& control : layout.controls) {
            if (control.kind == ControlKind::Timer) continue;
            const bool seen = client.intersects(pixelRect(control));
            if (isHolder(layout, control)) ++holders;
            QVERIFY2(seen == !(isHolder(layout, control) || hidden.contains(control.name)), control.name);
        }
        QCOMPARE(holders, window == "Frmmain" ? 14 : 7);
    }

    // These keys and no others name a pressed face, each its own twin holding a face of the same size;
    // every twin belongs to a key, and the exchange holder starts empty.
    void keysAndTwins_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("keys");  // key:twin
        QTest::newRow("standard") << "Frmmain"
                                  << QStringList{"Picjj:fsPicjj",  "Pic7:fsPic7",   "Pic8:fsPic8",
                                                 "Pic9:fsPic9",    "Pic4:fsPic4",   "Pic5:fsPic5",
                                                 "Pic6:fsPic6",    "Pic1:fsPic1",   "Pic2:fsPic2",
                                                 "Pic3:fsPic3",    "Piczf:fsPiczf", "Pic0:fsPic0",
                                                 "Picxsd:fsPicxsd"};
        QTest::newRow("simple") << "jjjm"
                                << QStringList{"biaozhun:biaozhunfs", "Picjs:fsPicjs", "Picjq:fsPicjq",
                                               "Piccy:fsPiccy",       "Picc:fsPicc",   "Picdy:fsPicdy"};
    }
    void keysAndTwins() {
        QFETCH(QString, window);
        QFETCH(QStringList, keys);
        Form form(*layoutNamed(window));
        form.load();
        QStringList named;
        for (const ControlLayout& control : form.layout().controls) {
            if (control.pressedFace == nullptr) continue;
            named << QString(control.name) + ':' + control.pressedFace;
            PictureBox& key = form.pictureBox(PictureName{control.name});
            QVERIFY(key.pressedFace() == &form.pictureBox(PictureName{control.pressedFace}));
            const QPixmap& normal = nativePixmap(key.picture());
            const QPixmap& pressed = nativePixmap(key.pressedFace()->picture());
            QVERIFY2(!normal.isNull() && normal.size() == pressed.size(), control.name);
            QVERIFY2(normal.toImage() != pressed.toImage(), control.name);
        }
        QCOMPARE(named, keys);
        QVERIFY(form.pictureBox(controls::calculator::Pic).picture().isNull());
    }

    void linksAndTimers() {
        Form about(frmaboutLayout);
        about.load();
        QCOMPARE(QString::fromUtf8(about.label(frmabout::aboutpage).caption().data()),
                 QString("主页：") + kHomePage);
        QCOMPARE(about.timer(frmabout::Timer1).interval(), 6000);
        QCOMPARE(nativeWidget(about.label(frmabout::aboutgb))->font().family(), QString("宋体"));
        QVERIFY(QString(kSoftwarePage).startsWith(kHomePage) && QString(kSoftwarePage).endsWith("/soft"));
        Form splash(frmheadLayout);
        splash.load();
        QCOMPARE(splash.timer(controls::frmhead::Timer1).interval(), 1500);
    }

    // Each window rendered as it opens; the keys' pictures stand where their boxes are.
    void renderEachWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("height");  // twips, 0 for as laid out
        QTest::newRow("splash") << "Frmhead" << 0;
        QTest::newRow("standard") << "Frmmain" << 0;
        QTest::newRow("simple") << "jjjm" << 0;
        QTest::newRow("simple, hidden") << "jjjm" << kSimpleHiddenHeight;
        QTest::newRow("about") << "Frmabout" << 0;
    }
    void renderEachWindow() {
        QFETCH(QString, window);
        QFETCH(int, height);
        Form form(*layoutNamed(window));
        form.show();
        if (height != 0) {
            form.setHeight(static_cast<float>(height));
            form.setWidth(kSimpleHiddenWidth);
        }
        if (window == "Frmmain" || window == "jjjm")
            form.textBox(controls::calculator::sr).setText(" 3.141593");
        QVERIFY(QTest::qWaitForWindowExposed(nativeWidget(form)));
        const QImage shot = nativeWidget(form)->grab().toImage();
        QCOMPARE(shot.size(), QSize(pixelsFromTwips(form.width()), pixelsFromTwips(form.height())));
        const QString file =
            QDir::temp().filePath(QStringLiteral("zolt-%1%2.png").arg(window, height != 0 ? "-hidden" : ""));
        QVERIFY(shot.save(file));
        qInfo("%s", qPrintable(file));

        for (const ControlLayout& control : form.layout().controls) {
            if (control.kind != ControlKind::PictureBox || isHolder(form.layout(), control)) continue;
            const QRect box = pixelRect(control);
            if (!QRect(QPoint(), shot.size()).contains(box.center())) continue;
            const int border = control.border == Border::Single ? 1 : 0;
            const QImage picture = pictureOf(form, control.name).toImage();
            const QPoint inPicture(picture.width() / 2, picture.height() / 2);
            QVERIFY2(
                shot.pixel(box.topLeft() + QPoint(border, border) + inPicture) == picture.pixel(inPicture),
                control.name);
        }
    }
};

QTEST_MAIN(LayoutsTest)
#include "layouts_test.moc"
