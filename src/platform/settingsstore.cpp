#include "platform/settingsstore.h"

#include "platform/runtimeerror.h"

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
    store->beginGroup(QString::fromLatin1(kSection));
    return store;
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
    const auto store = open();
    store->setValue(key, value);
    store->sync();
    if (store->status() != QSettings::NoError)
        throw RuntimeError("the settings could not be written");
}

void useFileForTesting(const QString &path)
{
    testFile() = path;
}

} // namespace quenzo::settings
