// The key faces' colours against the guide colours of their style, the lettering on every face readable
// against the face around it, and the program's icons showing the wordmark. Every face is checked as drawn
// and as drawn again at two, four and six times the size, where each picture pixel below is that many output
// pixels across.
//
// Face colours. A face is a glossy button: a one-pixel outline, a one-pixel rim light inside it along the
// top and the sides, an upper part, a lower part, and on most styles a bottom edge of another colour in the
// two rows above the bottom outline. Each part is measured as the mean colour of a band no lettering
// reaches: for the upper and lower parts the third picture column from the left and from the right (inside
// the outline and the rim light), over rows 3 to 42 % of the height and from 56 % of the height to the
// fifth row from the bottom; for the bottom edge its two rows, between the rounded corners. Each channel
// of each mean must lie within kTolerance of the guide colour.
//
// Lettering contrast, WCAG's contrast ratio (L1 + 0.05) / (L2 + 0.05) of relative luminances, at least 3:1,
// measured on the picture's own pixels:
//  - The face's colour runs top to bottom only, so the face without lettering, row by row, is the mean of
//    the two band columns in that row.
//  - The body is where lettering sits: between the band columns, from the fourth row down to the row
//    above the bottom edge's blend row (on faces without an edge, to the fourth row from the bottom),
//    clear of the rounded corners.
//  - The lettering is every body pixel that differs from its row's face colour by more than
//    kLetteringStep in some channel: the glyph, its antialiased edge, its halo and its shadow.
//  - The face around the glyph is every body pixel in the lettering's bounding box grown by two picture
//    pixels that is more than one picture pixel away from any lettering pixel: the halo, the shadow and the
//    glyph's soft edge are never counted as face.
//  - The glyph's own pixels are the lettering pixels within kInkMatch in each channel of the lettering's
//    colour. A halo or a shadow is drawn partly transparent, so it never comes that close; the antialiased
//    edge does not either. On each side measured, they must be at least kMinGlyphShare of the lettering's
//    pixels there: a glyph in another colour whose stacked halo and shadow come near the named colour in a
//    few pixels shows far fewer, and a stroke too thin to show its colour shows none.
//  - The face is split where its colour jumps most between two rows (where the upper part meets the lower
//    part). On each side that the lettering covers by at least two picture rows, the mean luminance of the
//    glyph's own pixels there and the mean luminance of the face around it there must reach 3:1. The
//    lettering's colour may differ on the two sides; the table names both.

#include <QImageReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "tests/assets/webp.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kTolerance = 24;      // per channel, between a part's mean colour and its guide colour
constexpr int kLetteringStep = 16;  // per channel, a pixel this far from its row's face colour is lettering
constexpr int kInkMatch = 32;       // per channel, a lettering pixel this close to the ink is the glyph's own
constexpr double kMinGlyphShare = 0.15;  // of the lettering's pixels on a side, in the lettering's colour
constexpr double kMinContrast = 3.0;

struct Guide {
    QColor upper, lower;
    std::optional<QColor> edge;  // the bottom edge, on the styles that have one
};

// The guide colours of each style; the edges named only by their hue in the guide are the art's colours.
const Guide kBlue{QColor(0x7C96CF), QColor(0x0F3892), QColor(0x3CA0C4)};
const Guide kAmber{QColor(0x836930), QColor(0xF0C76F), QColor(0xC35F3B)};
const Guide kGreen{QColor(0xA8DFCA), QColor(0x07532C), QColor(0x3CC4D0)};     // cyan edge
const Guide kDarkBlue{QColor(0xC5CFDB), QColor(0x1C2A51), QColor(0x86B8F0)};  // light blue edge
const Guide kTeal{QColor(0x30C2BF), QColor(0x008375), std::nullopt};
const Guide kOrange{QColor(0xD57D0F), QColor(0xFFB24D), std::nullopt};

// The lettering's colour above and below the face's split. White lettering cannot reach 3:1 on the light
// upper part of a green, dark blue or teal face, nor one red on both parts of a blue face: above the split
// such lettering takes a dark shade of the face's or the sign's own colour.
struct Ink {
    QColor upper, lower;
};
const Ink kWhite{Qt::white, Qt::white};
const Ink kBlack{Qt::black, Qt::black};
const Ink kRed{QColor(0x6E0008), QColor(0xFF5545)};       // deep red over light blue, bright red below
const Ink kWhiteOnGreen{QColor(0x04421F), Qt::white};     // dark green over mint
const Ink kWhiteOnDarkBlue{QColor(0x17234A), Qt::white};  // navy over pale grey-blue
const Ink kWhiteOnTeal{QColor(0x003E37), Qt::white};      // deep teal over light teal

struct Face {
    QString name;  // under each set's folder, without the extension
    Guide guide;
    Ink ink;
};

QList<Face> faces() {
    QList<Face> all;
    const QStringList digits{"Pic0", "Pic1", "Pic2", "Pic3", "Pic4",   "Pic5",
                             "Pic6", "Pic7", "Pic8", "Pic9", "Picxsd", "Piczf"};
    for (const QString& key : digits) {
        all << Face{"Frmmain/" + key, kBlue, kWhite} << Face{"Frmmain/fs" + key, kAmber, kBlack};
    }
    const QStringList operators{"Picjs", "Picjq", "Piccy", "Picc", "Picdy"};
    for (const QString& key : operators) {
        all << Face{"Frmmain/" + key, kBlue, kRed} << Face{"jjjm/" + key, kBlue, kRed}
            << Face{"jjjm/fs" + key, kAmber, kBlack};
    }
    all << Face{"Frmmain/Picpf", kBlue, kRed} << Face{"Frmmain/Pickf", kBlue, kRed}
        << Face{"Frmmain/Picql", kBlue, kWhite} << Face{"Frmmain/Picjj", kGreen, kWhiteOnGreen}
        << Face{"Frmmain/fsPicjj", kDarkBlue, kWhiteOnDarkBlue} << Face{"jjjm/biaozhun", kTeal, kWhiteOnTeal}
        << Face{"jjjm/biaozhunfs", kOrange, kBlack};
    return all;
}

int channelDistance(QRgb a, QColor b) {
    return std::max({qAbs(qRed(a) - b.red()), qAbs(qGreen(a) - b.green()), qAbs(qBlue(a) - b.blue())});
}

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb c) {
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString hex(QColor c) {
    return c.name().toUpper();
}

// The path of a face at a scale: the built-in sets at one and two times, the page's on disk as WebP.
QString facePath(const QString& name, int scale) {
    if (scale <= 2) return (scale == 1 ? ":/pictures/"_L1 : ":/pictures@2x/"_L1) + name + ".jpg";
    return u"%1/pictures@%2x/%3.webp"_s.arg(ZOLT_ASSETS).arg(scale).arg(name);
}

// One face picture with its scale (output pixels to the picture pixel).
class FacePicture {
public:
    // edge: whether the face has a bottom edge, whose two rows and blend row lie below the body.
    FacePicture(const QImage& image, int scale, bool edge) : image_(image), x_(scale) {
        const int w = image.width(), h = image.height();
        body_ = QRect(QPoint(3 * x_, 3 * x_), QPoint(w - 3 * x_ - 1, h - (edge ? 4 : 3) * x_ - 1));
        for (int y = 0; y < h; ++y) {
            int r = 0, g = 0, b = 0, n = 0;
            forBandColumns([&](int x) {
                const QRgb p = image.pixel(x, y);
                r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
            });
            rows_ << QColor(r / n, g / n, b / n);
        }
        lettering_.fill(false, w * h);
        for (int y = body_.top(); y <= body_.bottom(); ++y) {
            for (int x = body_.left(); x <= body_.right(); ++x) {
                if (channelDistance(image.pixel(x, y), rows_[y]) > kLetteringStep) {
                    lettering_[y * w + x] = true;
                    box_ |= QRect(x, y, 1, 1);
                }
            }
        }
    }

    // The mean colour of the band columns over picture rows [from, to).
    QColor band(int from, int to) const {
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = from * x_; y < to * x_; ++y) {
            r += rows_[y].red(), g += rows_[y].green(), b += rows_[y].blue(), ++n;
        }
        return QColor(r / n, g / n, b / n);
    }
    // The mean colour of the bottom edge: its two rows above the outline, between the rounded corners.
    QColor edge() const {
        int r = 0, g = 0, b = 0, n = 0;
        for (int y = image_.height() - 3 * x_; y < image_.height() - x_; ++y) {
            for (int x = 4 * x_; x < image_.width() - 4 * x_; ++x) {
                const QRgb p = image_.pixel(x, y);
                r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
            }
        }
        return QColor(r / n, g / n, b / n);
    }
    int height() const { return image_.height() / x_; }  // in picture pixels
    bool hasLettering() const { return !box_.isEmpty(); }

    // The first output row below the face's split: the largest change between neighbouring rows' colours
    // in the middle of the face.
    int split() const {
        int best = -1, bestStep = -1;
        for (int y = image_.height() * 3 / 10; y <= image_.height() * 65 / 100; ++y) {
            const QColor a = rows_[y - 1], b = rows_[y];
            const int step =
                qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            if (step > bestStep) best = y, bestStep = step;
        }
        return best;
    }

    struct Part {
        int letteringRows = 0, letteringPixels = 0, glyphPixels = 0, facePixels = 0;
        double glyph = 0, face = 0;  // mean relative luminances
    };

    // The lettering on output rows [from, to) against the face around it there; ink is the glyph's colour.
    Part part(int from, int to, QColor ink) const {
        Part part;
        const QRect around = box_.adjusted(-2 * x_, -2 * x_, 2 * x_, 2 * x_) & body_;
        for (int y = std::max(from, around.top()); y < std::min(to, around.bottom() + 1); ++y) {
            bool letteringRow = false;
            for (int x = around.left(); x <= around.right(); ++x) {
                const QRgb p = image_.pixel(x, y);
                if (isLettering(x, y)) {
                    letteringRow = true;
                    ++part.letteringPixels;
                    if (channelDistance(p, ink) <= kInkMatch) part.glyph += luminance(p), ++part.glyphPixels;
                } else if (!nearLettering(x, y)) {
                    part.face += luminance(p), ++part.facePixels;
                }
            }
            part.letteringRows += letteringRow;
        }
        if (part.glyphPixels > 0) part.glyph /= part.glyphPixels;
        if (part.facePixels > 0) part.face /= part.facePixels;
        return part;
    }

private:
    // The band columns: the third picture column from each side, inside the outline and the rim light.
    void forBandColumns(const std::function<void(int)>& f) const {
        for (int i = 0; i < x_; ++i) f(2 * x_ + i), f(image_.width() - 3 * x_ + i);
    }
    bool isLettering(int x, int y) const {
        return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() &&
               lettering_[y * image_.width() + x];
    }
    bool nearLettering(int x, int y) const {
        for (int dy = -x_; dy <= x_; ++dy) {
            for (int dx = -x_; dx <= x_; ++dx) {
                if (isLettering(x + dx, y + dy)) return true;
            }
        }
        return false;
    }

    QImage image_;
    int x_;
    QList<QColor> rows_;
    QList<bool> lettering_;
    QRect body_, box_;
};

}  // namespace

Q_DECLARE_METATYPE(Guide)
Q_DECLARE_METATYPE(Ink)

class FaceColoursTest : public QObject {
    Q_OBJECT

private slots:
    // Every key face's parts in the guide colours of its style, and its lettering at least 3:1 against it.
    void faceColoursAndLettering_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("scale");
        QTest::addColumn<Guide>("guide");
        QTest::addColumn<Ink>("ink");
        for (const Face& face : faces()) {
            for (const int scale : {1, 2, 4, 6}) {
                const QString path = facePath(face.name, scale);
                QTest::newRow(qPrintable(u"%1 at %2x"_s.arg(face.name).arg(scale)))
                    << path << scale << face.guide << face.ink;
            }
        }
    }
    void faceColoursAndLettering() {
        QFETCH(QString, path);
        QFETCH(int, scale);
        QFETCH(Guide, guide);
        QFETCH(Ink, ink);
        QImage image;
        if (path.endsWith(".webp"_L1)) {
            static const zolt::testing::WebpDecoder decoder;
            QVERIFY2(decoder.loaded(),
                     "libwebp.so.7 is missing; scripts/setup.sh installs it (Debian package libwebp7)");
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            image = decoder.decode(file.readAll());
        } else {
            image = QImage(path);
        }
        QVERIFY2(!image.isNull(), qPrintable(path));
        const FacePicture face(image.convertToFormat(QImage::Format_RGB32), scale, guide.edge.has_value());
        const int h = face.height();

        QStringList wrong;
        auto check = [&](const char* part, QColor seen, QColor expected) {
            if (channelDistance(seen.rgb(), expected) > kTolerance)
                wrong << u"%1 %2 for %3"_s.arg(QLatin1StringView(part), hex(seen), hex(expected));
        };
        check("upper part", face.band(3, h * 42 / 100), guide.upper);
        check("lower part", face.band((h * 56 + 99) / 100, h - 4), guide.lower);
        if (guide.edge) check("bottom edge", face.edge(), *guide.edge);

        QVERIFY2(face.hasLettering(), "no lettering");
        const int split = face.split();
        int measured = 0;
        for (const auto& [name, from, to, colour] : {std::tuple{"upper", 0, split, ink.upper},
                                                     std::tuple{"lower", split, image.height(), ink.lower}}) {
            const FacePicture::Part part = face.part(from, to, colour);
            if (part.letteringRows < 2 * scale) continue;
            ++measured;
            if (part.glyphPixels < 3 * scale * scale ||
                part.glyphPixels < kMinGlyphShare * part.letteringPixels ||
                part.facePixels < 3 * scale * scale) {
                wrong << u"%1 side: %2 of %3 lettering pixels in %4, %5 face pixels"_s
                             .arg(QLatin1StringView(name))
                             .arg(part.glyphPixels)
                             .arg(part.letteringPixels)
                             .arg(hex(colour))
                             .arg(part.facePixels);
                continue;
            }
            const double ratio = contrast(part.glyph, part.face);
            if (ratio < kMinContrast)
                wrong << u"%1 side: lettering %2:1 against the face"_s.arg(QLatin1StringView(name))
                             .arg(ratio, 0, 'f', 2);
        }
        if (measured == 0) wrong << u"lettering on neither side of the split"_s;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
    }

    // Every icon shows the four-letter wordmark in gold: gold letters across at least 70 % of the room the
    // wordmark is given (the whole width, or on a square for a phone's home screen the circle of 80 % that
    // its launcher may leave), in four groups of columns parted by columns without gold, one for each letter.
    void iconShowsTheWordmark_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("index");  // of the image within the file
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("room");
        QTest::addColumn<bool>("opaque");  // an opaque square, else the letters stand on transparency
        const QString page = ZOLT_ASSETS "/icon/"_L1;
        QTest::newRow("program, 8 bits") << ":/icon/zolt.ico" << 0 << 48 << 48 << false;
        QTest::newRow("program, 32 bits") << ":/icon/zolt.ico" << 1 << 48 << 48 << false;
        QTest::newRow("page, 192") << page + "zolt-192.png" << 0 << 192 << 192 << false;
        QTest::newRow("page, 512") << page + "zolt-512.png" << 0 << 512 << 512 << false;
        QTest::newRow("page, maskable 192")
            << page + "zolt-maskable-192.png" << 0 << 192 << 192 * 8 / 10 << true;
        QTest::newRow("page, maskable 512")
            << page + "zolt-maskable-512.png" << 0 << 512 << 512 * 8 / 10 << true;
        QTest::newRow("page, home screen 180")
            << page + "zolt-apple-180.png" << 0 << 180 << 180 * 8 / 10 << true;
    }
    void iconShowsTheWordmark() {
        QFETCH(QString, path);
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, room);
        QFETCH(bool, opaque);
        QImageReader reader(path);
        if (path.endsWith(".ico"_L1)) {
            QCOMPARE(reader.imageCount(), 2);
            QVERIFY(reader.jumpToImage(index));
        }
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        QList<bool> goldColumn(image.width(), false);
        for (int x = 0; x < image.width(); ++x) {
            int gold = 0;
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = QColor::fromRgba(image.pixel(x, y));
                if (c.alpha() >= 128 && c.hsvHue() >= 30 && c.hsvHue() <= 60 && c.hsvSaturationF() >= 0.3f &&
                    c.valueF() >= 0.45f)
                    ++gold;
            }
            goldColumn[x] = gold >= 2;
        }
        const auto first = int(goldColumn.indexOf(true)), last = int(goldColumn.lastIndexOf(true));
        QVERIFY2(first >= 0, "no gold");
        int groups = 0;
        for (int x = first; x <= last; ++x) groups += goldColumn[x] && (x == first || !goldColumn[x - 1]);
        const QString seen = u"gold over columns %1 to %2 in %3 groups"_s.arg(first).arg(last).arg(groups);
        QVERIFY2(last - first + 1 >= room * 7 / 10 && groups == 4, qPrintable(seen));
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
            QVERIFY2(qAlpha(image.pixel(corner)) == (opaque ? 255 : 0), qPrintable(seen));
    }
};

QTEST_MAIN(FaceColoursTest)
#include "face_colours_test.moc"
