#include "platform/settingsstore.h"

#include "platform/messagebox.h"
#include "platform/runtimeerror.h"

#include <QDir>
#include <QSettings>

#include <memory>

namespace quenzo::settings {

namespace {

constexpr auto kApplication = "Quenzo";
constexpr auto kSection = "display";

QString &testFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> open()
{
    std::unique_ptr<QSettings> store =
        testFile().isEmpty()
            ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                          QString::fromLatin1(kApplication),
                                          QString::fromLatin1(kApplication))
            : std::make_unique<QSettings>(testFile(), QSettings::IniFormat);
    // A file that cannot be replaced whole is not written over in place: a
    // failed write then leaves the old file as it was.
    store->setAtomicSyncRequired(true);
    store->beginGroup(QString::fromLatin1(kSection));
    return store;
}

// Whether the user has been told in this run that the settings could not be saved.
bool &toldOfFailedSave()
{
    static bool told = false;
    return told;
}

// Writes the entries in one go; the settings file's path when that failed, else
// an empty text.
QString store(const QList<Entry> &entries)
{
    const auto settings = open();
    for (const auto &[key, value] : entries)
        settings->setValue(key, value);
    settings->sync();
    return settings->status() == QSettings::NoError ? QString() : settings->fileName();
}

} // namespace

QString read(const QString &key, const QString &defaultValue)
{
    const auto store = open();
    const QVariant value = store->value(key);
    return value.isValid() ? value.toString() : defaultValue;
}

void write(const QString &key, const QString &value)
{
    if (!store({{key, value}}).isEmpty())
        throw RuntimeError("the settings could not be written");
}

bool save(const QList<Entry> &entries)
{
    const QString failedFile = store(entries);
    if (failedFile.isEmpty())
        return true;
    if (!toldOfFailedSave()) {
        toldOfFailedSave() = true;
        showMessage(QStringLiteral("Your choices could not be saved in the settings file\n%1\n"
                                   "They stay in use until the program ends.")
                        .arg(QDir::toNativeSeparators(failedFile)),
                    QStringLiteral("Choices Not Saved."));
    }
    return false;
}

void useFileForTesting(const QString &path)
{
    testFile() = path;
    toldOfFailedSave() = false;
}

} // namespace quenzo::settings
