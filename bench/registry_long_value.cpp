// How the time to read a long value of the machine key store grows with its
// length: a value written as bytes over many continuation lines, read at two
// lengths, one twice the other. Read in linear time the longer one takes about
// twice as long; rescanning the joined line for each line it joins would take
// about four times as long.

#include "platform/datapaths.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>

using namespace quenzo;

namespace {

const QString kKey = QStringLiteral("SOFTWARE\\Quenzo Bench");
const QString kName(100000, u'N');

// Writes a key store with one value of the given number of continuation lines.
bool writeKeyStore(int lines)
{
    const QString pair = QStringLiteral("61,00,62,00,63,00,64,00,");
    QString content = "[HKEY_LOCAL_MACHINE\\" + kKey + "]\n\"" + kName + "\"=hex(1):";
    for (int i = 0; i < lines; ++i)
        content += pair + pair + QStringLiteral("\\\n  ");
    content += QStringLiteral("00,00\n");
    QFile file(datapaths::machineKeyStore());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content.toUtf8()) > 0;
}

// The best of a few reads of the value, in milliseconds.
double readTime(int lines)
{
    if (!writeKeyStore(lines))
        return -1;
    std::array<double, 5> times{};
    for (double &time : times) {
        QElapsedTimer timer;
        timer.start();
        const auto key = registry::Key::open(registry::HKEY_LOCAL_MACHINE, kKey);
        const auto value = key ? key->query(kName) : std::nullopt;
        time = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!value || value->text.size() != lines * 8)
            return -1;
    }
    return *std::ranges::min_element(times);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    datapaths::setMachineKeyStoreForTesting(dir.filePath(QStringLiteral("registry.reg")));
    const int lines = 15000;
    const double single = readTime(lines);
    const double doubled = readTime(2 * lines);
    if (single <= 0 || doubled <= 0) {
        std::fprintf(stderr, "the long value did not read back\n");
        return 1;
    }
    std::printf("%d lines: %.1f ms\n%d lines: %.1f ms\nratio: %.2f (linear: about 2)\n", lines,
                single, 2 * lines, doubled, doubled / single);
    return 0;
}
