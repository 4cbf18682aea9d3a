// The settings store held against Qt's own settings class over many generated
// texts and hand-edited files. The seeds are fixed; QUENZO_SEED and QUENZO_ROUNDS
// in the environment run other ones, and more of them.

#include "platform/settingsstore.h"
#include "qtsettingsfiles.h"
#include "storetestcase.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <string_view>

using namespace quenzo;
using namespace quenzo::test;

namespace {

// The seed, or the one the environment names.
quint32 seedOr(quint32 seed)
{
    bool ok = false;
    const uint named = qEnvironmentVariable("QUENZO_SEED").toUInt(&ok);
    return ok ? named : seed;
}

// How many rounds, or as many as the environment names.
int roundsOr(int rounds)
{
    bool ok = false;
    const int named = qEnvironmentVariableIntValue("QUENZO_ROUNDS", &ok);
    return ok ? named : rounds;
}

template <typename List>
auto pick(QRandomGenerator &random, const List &list)
{
    return list.at(random.bounded(qsizetype(0), list.size()));
}

// A text a user might type or paste, heavy with what the file must escape.
QString randomText(QRandomGenerator &random)
{
    static const QStringList kCharacters = [] {
        QStringList characters;
        for (const char16_t ch : std::u16string_view(
                 u"aZq09fF \t\"\\;,=@#[]%/'?()\x7f\u00e9\u20ac\u4e2d\u2028\ufffd\ufeff\ufeff"))
            characters.append(QString(QChar(ch)));
        for (char16_t ch = 0; ch <= 0x1F; ++ch)
            characters.append(QString(QChar(ch)));
        characters.append(QString::fromUtf16(u"\U0001F600"));
        return characters;
    }();
    const int length = random.bounded(8) == 0 ? random.bounded(200) : random.bounded(12);
    QString text;
    for (int i = 0; i < length; ++i)
        text += pick(random, kCharacters);
    return text;
}

// A settings file as a user might edit it by hand: sections, comments, blank
// lines, lines without '=', quotes over several lines, escapes, lists, marks of
// typed values, every kind of line end, form feeds and vertical tabs before a
// line, keys that start with '[' or blanks, backslashes before a line end and at
// the end of the file, bytes that are no whole UTF-8 character (also right
// before such a backslash), and no line end at the end. A U+FEFF in a value
// always follows a character that is decoded, even after a backslash: where it
// is the first, Qt's class drops it and this store keeps it (see asQtReadsIt).
QByteArray randomHandEditedFile(QRandomGenerator &random)
{
    static const QByteArrayList kEnds{"\n", "\r\n", "\r", "\n\r"};
    static const QByteArrayList kStarts{"", "", "", "", "", " ", "\t", "\f", "\v", " \f", "\v\t"};
    static const QByteArrayList kHeaders{
        "[display]",   "[other]",          "[General]", " [ display ] ", "[Display]",
        "[%64isplay]", "[display] ; mine", "[zz",       "[a]x",          "[]"};
    static const QByteArrayList kKeys{"Name",  "Age",  "num", "name", "k",   " Name ", "Na%6De",
                                      "\tAge", "a\\b", "[x",  "[",    " [k", "]k",     "%5Bx"};
    static const QByteArrayList kEquals{"=", " = ", "\t=", "=="};
    // What may end a file that no line end ends.
    static const QByteArrayList kLastPieces{
        "",     "\\",       " \\", "\t\\",    "\\\r\\",       "\\\n\\",         "\\\r",
        "\\\n", "\\\r\n\\", "\"",  " \xCE\\", "\t\xE2\x82\\", "\xF0\x9F\x98\\", " \xFF\\"};
    // clang-format off
    static const QByteArrayList kPieces{
        "Ann", "Lee", " ", "\t", "\"", "\"", "\\\"", "\\\\", "\\n", "\\t", "\\x41", "\\101", "\\q",
        "\\\n", "\\\r\n", "\\\r", "\\\n\r", "\\", " \\", "\\\r\\", ";", " ; note", ",", "=",
        "@", "@@", "@String(", "@ByteArray(", ")", "\xC3\xA9", "zZ\xEF\xBB\xBF", "\\0", "[", "]",
        "\n", "\r", "\r\n", "\f", "\v", "%", "\xCE", "\xE2\x82", "\xF0\x9F\x98", "\xFF", "\x80"};
    // clang-format on
    QByteArray file;
    if (random.bounded(10) == 0)
        file += "\xEF\xBB\xBF";
    const int lines = random.bounded(1, 14);
    for (int line = 0; line < lines; ++line) {
        file += pick(random, kStarts);
        switch (random.bounded(8)) {
        case 0:
        case 1:
            file += pick(random, kHeaders);
            break;
        case 2:
            file += "; " + pick(random, kPieces);
            break;
        case 3:
            break;
        case 4:
            file += pick(random, kKeys);
            break;
        default:
            file += pick(random, kKeys) + pick(random, kEquals);
            for (int piece = random.bounded(6); piece > 0; --piece)
                file += pick(random, kPieces);
        }
        if (line + 1 < lines || random.bounded(3) != 0)
            file += pick(random, kEnds);
        else
            file += pick(random, kLastPieces);
    }
    return file;
}

// The bytes with their controls shown, for a failure's message.
QByteArray shown(const QByteArray &bytes)
{
    QByteArray text;
    for (const char ch : bytes) {
        if (ch == '\\')
            text += "\\\\";
        else if (uchar(ch) < 0x20)
            text += "\\x" + QByteArray::number(uchar(ch), 16).rightJustified(2, '0');
        else
            text += ch;
    }
    return text;
}

// The keys of section "display" among keys read by Qt's settings class, but for
// those that the class cannot be asked for: an empty key, and one with a '/' at
// either end or two together, which it takes for another key.
QStringList displayKeys(const QVariantMap &all)
{
    QStringList keys;
    for (auto key = all.keyBegin(); key != all.keyEnd(); ++key) {
        if (!key->startsWith(u"display/"))
            continue;
        const QString inSection = key->sliced(8);
        if (!inSection.isEmpty() && !inSection.startsWith(u'/') && !inSection.endsWith(u'/')
            && !inSection.contains(u"//"))
            keys.append(inSection);
    }
    return keys;
}

} // namespace

class TestGeneratedSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file() const { return m_dir.filePath(QStringLiteral("settings.ini")); }

private slots:
    void cleanup() { settings::useFileForTesting({}); }

    // Many generated texts: the bytes are those Qt's settings class writes, and
    // each text reads back as it was, here and there.
    void generatedValuesAsQSettingsWritesThem()
    {
        QRandomGenerator random(seedOr(20261217));
        for (int round = 0, rounds = roundsOr(100); round < rounds; ++round) {
            QList<settings::Entry> entries;
            for (int k = 0; k < 40; ++k)
                entries.append({QStringLiteral("k%1").arg(k), randomText(random)});
            QFile::remove(file());
            settings::useFileForTesting(file());
            QVERIFY(saved(entries));
            const QString qtFile = m_dir.filePath(QStringLiteral("qt%1.ini").arg(round));
            writeWithQSettings(qtFile, entries);
            QCOMPARE(bytesOf(file()), bytesOf(qtFile));
            const QVariantMap qt = readAllWithQSettings(bytesOf(file()));
            for (const auto &[key, text] : std::as_const(entries)) {
                QCOMPARE(settings::read(key, QStringLiteral("(absent)")), text);
                QCOMPARE(qt.value(QStringLiteral("display/") + key).toString(), asQtReadsIt(text));
            }
        }
    }

    // Many generated hand-edited files: each key of the program's section reads
    // as Qt's settings class reads it, and after a save of one key every other
    // key of the file, in every section, reads as before, there and here.
    void generatedHandEditedFilesKeepWhatTheyHold()
    {
        QRandomGenerator random(seedOr(1217));
        const QStringList someKeys{"Name", "Age", "num", "name", "k", "New"};
        for (int round = 0, rounds = roundsOr(4000); round < rounds; ++round) {
            const QByteArray content = randomHandEditedFile(random);
            const QString key = pick(random, QStringList{"Name", "Age", "num", "New"});
            const QString text = randomText(random);
            const QByteArray what = "file " + QByteArray::number(round) + ": " + shown(content)
                                    + "\n  saving " + key.toUtf8() + "=" + shown(text.toUtf8());
            writeBytes(file(), content);

            // Every key of the program's section as this store and that class read it.
            QVariantMap before = readAllWithQSettings(content);
            QStringList keys = displayKeys(before);
            for (const QString &some : someKeys) {
                if (!keys.contains(some))
                    keys.append(some);
            }
            auto verifyReadsAsQSettings = [&](const QVariantMap &qt, const QByteArray &when) {
                settings::useFileForTesting(file());
                for (const QString &each : std::as_const(keys)) {
                    const QString ours = settings::read(each, QStringLiteral("(absent)"));
                    const QString theirs = qt.value(QStringLiteral("display/") + each,
                                                    QStringLiteral("(absent)"))
                                               .toString();
                    QVERIFY2(ours == theirs,
                             (what + when + "\n  " + shown(each.toUtf8()) + ": "
                              + shown(ours.toUtf8()) + " against " + shown(theirs.toUtf8()))
                                 .constData());
                }
            };
            verifyReadsAsQSettings(before, QByteArray());
            if (QTest::currentTestFailed())
                return;

            QVERIFY2(saved({{key, text}}), what.constData());
            const QByteArray rewritten = bytesOf(file());
            QVariantMap after = readAllWithQSettings(rewritten);
            const QByteArray afterSave = "\n  rewritten: " + shown(rewritten);
            QVERIFY2(after.value(QStringLiteral("display/") + key).toString() == asQtReadsIt(text),
                     (what + afterSave).constData());
            before.insert(QStringLiteral("display/") + key,
                          after.value(QStringLiteral("display/") + key));
            QVERIFY2(after == before, (what + afterSave).constData());
            keys.removeAll(key);
            verifyReadsAsQSettings(after, afterSave);
            if (QTest::currentTestFailed())
                return;
            settings::useFileForTesting(file());
            QVERIFY2(settings::read(key, QString()) == text, (what + afterSave).constData());
        }
    }
};

QTEST_GUILESS_MAIN(TestGeneratedSettings)
#include "tst_generatedsettings.moc"
