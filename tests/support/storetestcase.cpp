#include "storetestcase.h"

#include "platform/messagebox.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QTest>

namespace quenzo::test {

void StoreTestCase::init()
{
    settings::useFileForTesting(file());
    m_shown.clear();
    setMessageHook([this](const QString &text, const QString &title) {
        m_shown.append({text, title});
    });
}

void StoreTestCase::cleanup()
{
    QVERIFY(m_shown.isEmpty());
    setMessageHook(nullptr);
    QFile::remove(file());
    settings::useFileForTesting({});
}

} // namespace quenzo::test
