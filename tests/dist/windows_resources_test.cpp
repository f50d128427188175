// The Windows executable's resources, compiled here with mingw's resource compiler and read back from the
// .res file it writes: the version record with its Chinese strings, and the icon group with its two 48 by 48
// images.

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr quint16 kIcon = 3;
constexpr quint16 kIconGroup = 14;
constexpr quint16 kVersion = 16;
constexpr quint16 kChineseSimplified = 0x0804;

struct Resource {
    QString type;  // "#3" for a numbered type, else its name
    QString name;
    quint16 language;
    QByteArray data;
};

quint16 word(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 dword(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QString number(quint16 id) {
    return QStringLiteral("#%1").arg(id);
}

// A type or name in a resource header: 0xFFFF and a number, or a UTF-16 string ending in a zero.
QString readId(const QByteArray& bytes, qsizetype& at) {
    if (word(bytes, at) == 0xFFFF) {
        at += 4;
        return number(word(bytes, at - 2));
    }
    QString text;
    for (; word(bytes, at) != 0; at += 2) text += QChar(word(bytes, at));
    at += 2;
    return text;
}

// A .res file: entries of data size, header size, type, name and flags, each padded to four bytes.
QList<Resource> readResources(const QByteArray& bytes) {
    QList<Resource> resources;
    for (qsizetype at = 0; at + 8 <= bytes.size();) {
        const quint32 dataSize = dword(bytes, at);
        const quint32 headerSize = dword(bytes, at + 4);
        qsizetype field = at + 8;
        Resource resource;
        resource.type = readId(bytes, field);
        resource.name = readId(bytes, field);
        resource.language = word(bytes, at + headerSize - 10);  // before the version and characteristics
        resource.data = bytes.mid(at + headerSize, dataSize);
        if (dataSize != 0) resources << resource;  // the file starts with an empty entry
        at += (headerSize + dataSize + 3) & ~3u;
    }
    return resources;
}

QList<Resource> ofType(const QList<Resource>& resources, quint16 type) {
    QList<Resource> found;
    for (const Resource& resource : resources) {
        if (resource.type == number(type)) found << resource;
    }
    return found;
}

QByteArray utf16(const QString& text) {
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) + QByteArray(2, '\0');
}

// The value a version record gives a key: after the key's zero, padded to four bytes from the record's start.
QString versionValue(const QByteArray& record, const QString& key) {
    const qsizetype found = record.indexOf(utf16(key));
    if (found < 0) return QStringLiteral("<no %1>").arg(key);
    qsizetype at = (found + utf16(key).size() + 3) & ~qsizetype(3);
    QString value;
    for (; at + 1 < record.size() && word(record, at) != 0; at += 2) value += QChar(word(record, at));
    return value;
}

}  // namespace

class WindowsResourcesTest : public QObject {
    Q_OBJECT

private:
    QList<Resource> resources_;

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo(ZOLT_WINDRES).isExecutable(),
                 "x86_64-w64-mingw32-windres is missing; scripts/setup.sh installs it (Debian package "
                 "binutils-mingw-w64-x86-64)");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString output = dir.filePath("zolt.res");
        // Without mingw's compiler the host's preprocessor reads the script; it only strips the comments.
        QProcess windres;
        windres.start(ZOLT_WINDRES, {"--preprocessor=" ZOLT_PREPROCESSOR, "--preprocessor-arg=-E",
                                     "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED", "-I",
                                     ZOLT_RC_DIR, "-i", ZOLT_RC_DIR "/zolt.rc", "-O", "res", "-o", output});
        QVERIFY(windres.waitForFinished());
        QVERIFY2(windres.exitStatus() == QProcess::NormalExit && windres.exitCode() == 0,
                 windres.readAllStandardError().constData());
        QFile file(output);
        QVERIFY(file.open(QIODevice::ReadOnly));
        resources_ = readResources(file.readAll());
    }

    void versionRecord_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("file version") << "FileVersion"
                                      << "1.00";
        QTest::newRow("product version") << "ProductVersion"
                                         << "1.00";
        QTest::newRow("product name") << "ProductName"
                                      << "Zolt计算器";
        QTest::newRow("internal name") << "InternalName"
                                       << "Zolt计算器";
        QTest::newRow("original file name") << "OriginalFilename"
                                            << "Zolt计算器.exe";
        QTest::newRow("company") << "CompanyName"
                                 << "标准版";
    }
    void versionRecord() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QList<Resource> versions = ofType(resources_, kVersion);
        QCOMPARE(versions.size(), 1);
        QCOMPARE(versions[0].language, kChineseSimplified);
        const QByteArray& record = versions[0].data;
        QVERIFY(record.contains(utf16("080404B0")));
        QCOMPARE(versionValue(record, key), value);
    }

    void versionNumbersAndLanguage() {
        const QList<Resource> versions = ofType(resources_, kVersion);
        QCOMPARE(versions.size(), 1);
        const QByteArray& record = versions[0].data;
        // The fixed part: its signature, then the structure version and the file and product versions.
        const qsizetype fixed = record.indexOf(QByteArray::fromHex("bd04effe"));
        QVERIFY(fixed > 0);
        QCOMPARE(dword(record, fixed + 8), 0x00010000u);  // 1.0
        QCOMPARE(dword(record, fixed + 12), 0u);          // .0.0
        QCOMPARE(dword(record, fixed + 16), 0x00010000u);
        QCOMPARE(dword(record, fixed + 20), 0u);
        // Translation: Chinese (Simplified) with the UTF-16 code page 1200.
        const qsizetype translation = record.indexOf(utf16("Translation"));
        QVERIFY(translation > 0);
        const qsizetype value = (translation + utf16("Translation").size() + 3) & ~qsizetype(3);
        QCOMPARE(word(record, value), kChineseSimplified);
        QCOMPARE(word(record, value + 2), quint16(1200));
    }

    // One icon group of two 48 by 48 images, 8 and 32 bits per pixel, each stored as an icon of its own.
    void iconGroup() {
        const QList<Resource> groups = ofType(resources_, kIconGroup);
        QCOMPARE(groups.size(), 1);
        const QByteArray& group = groups[0].data;
        QCOMPARE(word(group, 2), quint16(1));  // an icon, not a cursor
        QCOMPARE(word(group, 4), quint16(2));
        QList<int> bits;
        for (int i = 0; i < 2; ++i) {
            const qsizetype entry = 6 + 14 * i;
            QCOMPARE(quint8(group[entry]), quint8(48));
            QCOMPARE(quint8(group[entry + 1]), quint8(48));
            bits << word(group, entry + 6);
            const QString id = number(word(group, entry + 12));
            const auto image = std::find_if(resources_.begin(), resources_.end(), [&](const Resource& r) {
                return r.type == number(kIcon) && r.name == id;
            });
            QVERIFY(image != resources_.end());
            QCOMPARE(quint32(image->data.size()), dword(group, entry + 8));
        }
        std::sort(bits.begin(), bits.end());
        QCOMPARE(bits, (QList<int>{8, 32}));
        QCOMPARE(ofType(resources_, kIcon).size(), 2);
    }
};

QTEST_GUILESS_MAIN(WindowsResourcesTest)
#include "windows_resources_test.moc"
