// A second program that uses the settings store, for tests of what crosses
// processes. It keeps its settings in the file named first; "as USER" after it
// makes it run as that user (it must be started by the superuser). Then it does
// one thing:
//   save KEY N [KEY...]   saves the keys N times, the text of each save its number,
//                         and after each save checks that the file holds it
//   overlapping-save KEY N [KEY...]
//                         saves as "save" does, but checks nothing after a save:
//                         saves that nothing keeps apart may undo each other's
//   set KEY=TEXT [KEY=TEXT...]
//                         saves the texts once, as one choice never read
//   hold                  locks the store's lock file, says "held", and keeps the
//                         lock until its input ends or it is killed
//   killed-save KEY TEXT  saves the text and is killed just before the new file
//                         takes the old one's place
// It exits 0 when all went as said, 1 otherwise, saying why on standard error.

#include "platform/filelock.h"
#include "platform/settingsstore.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <thread>
#include <unistd.h>

using namespace quenzo;

namespace {

int fail(const QString &why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return 1;
}

int saveRepeatedly(const QStringList &keys, int times, bool checked)
{
    for (int number = 1; number <= times; ++number) {
        // A moment between two saves, as between a person's: a save that waits
        // for the lock, trying it again every few milliseconds, finds it free
        // then, and is not kept out by saves that follow one another at once.
        if (number > 1)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        const QString text = QString::number(number);
        QList<settings::Choice> choices;
        for (const QString &key : keys)
            choices.append({{{key, text}}});
        if (settings::save(choices) != settings::SaveResult::Stored)
            return fail(QStringLiteral("save %1 failed").arg(number));
        for (const QString &key : checked ? keys : QStringList()) {
            const QString held = settings::textInFileForTesting(key);
            if (held != text)
                return fail(
                    QStringLiteral("after save %1 the file holds %2=%3").arg(text, key, held));
        }
    }
    return 0;
}

// Gives up the superuser's rights for those of the named user.
bool runAs(const QString &user)
{
    const passwd *account = ::getpwnam(qPrintable(user));
    return account != nullptr && ::setgroups(0, nullptr) == 0 && ::setgid(account->pw_gid) == 0
           && ::setuid(account->pw_uid) == 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() >= 3 && args[1] == u"as") {
        if (!runAs(args[2]))
            return fail(QStringLiteral("cannot run as %1").arg(args[2]));
        args.remove(1, 2);
    }
    if (args.size() < 2)
        return fail(QStringLiteral(
            "usage: settingssaver FILE [as USER] save|overlapping-save|set|hold|killed-save ..."));
    const QString &file = args[0];
    const QString &action = args[1];
    settings::useFileForTesting(file);

    if ((action == u"save" || action == u"overlapping-save") && args.size() >= 4)
        return saveRepeatedly(QStringList{args[2]} + args.mid(4), args[3].toInt(),
                              action == u"save");
    if (action == u"set" && args.size() >= 3) {
        settings::Choice choice;
        for (const QString &text : args.mid(2))
            choice.entries.append({text.section(u'=', 0, 0), text.section(u'=', 1)});
        const settings::SaveResult result = settings::save({choice});
        return result == settings::SaveResult::Stored
                       || result == settings::SaveResult::NothingToStore
                   ? 0
                   : fail(QStringLiteral("the save failed"));
    }
    if (action == u"hold") {
        const FileLock lock(file + QStringLiteral(".lock"), {});
        if (lock.state() != FileLock::State::Locked)
            return fail(QStringLiteral("the lock is held elsewhere or cannot be used"));
        std::puts("held");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
        return 0;
    }
    if (action == u"killed-save" && args.size() == 4) {
        settings::setAtStepForTesting(settings::SaveStep::BeforeReplace,
                                      [] { std::raise(SIGKILL); });
        settings::save({{{{args[2], args[3]}}}});
        return fail(QStringLiteral("the save was not killed"));
    }
    return fail(QStringLiteral("unknown action"));
}
