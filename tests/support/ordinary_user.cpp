// RunAsOrdinaryUser: the re-run of one test under setpriv when the suite runs as root.
#include "tests/support/ordinary_user.h"

#include "tests/support/private_home.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

// A copy of the test binary that "nobody" may run, whatever the folders above the build tree allow.
QString RunnableCopy(const QTemporaryDir& dir)
{
    const QString copy = dir.filePath(QStringLiteral("suite"));
    if (!QFile::copy(QCoreApplication::applicationFilePath(), copy))
        return {};
    const auto readExec = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // The temporary folder is made for its owner alone, so it must be opened as well, or "nobody"
    // could not reach the copy inside it.
    if (!QFile::setPermissions(dir.path(), readExec | QFile::WriteOwner) || !QFile::setPermissions(copy, readExec))
        return {};
    return copy;
}

} // namespace

OrdinaryUserRun RunAsOrdinaryUser()
{
    // This also ends the recursion: the child started below calls this function again as "nobody",
    // returns here and runs the test's body.
    if (geteuid() != 0)
        return {true, {}};
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        return {false, "running as root, and setpriv (util-linux) is missing to drop to the user nobody"};
    // Must outlive the child, since its destructor removes the folder with the binary and the
    // other copies.
    QTemporaryDir dir(SharedTemporaryTemplate());
    const QString copy = RunnableCopy(dir);
    if (copy.isEmpty())
        return {false, "running as root, and no copy of the suite could be made for the user nobody"};
    // There is a current test only while one runs, so this has to be called from within a test's
    // body.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test.test_suite_name()),
                                                                      QString::fromUtf8(test.name()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Root's home and runtime folder are closed to "nobody", so the child is given neither.
    env.insert(QStringLiteral("HOME"), QStringLiteral("/nonexistent"));
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    UseCopiesAnotherUserCanRead(env, dir);
    // An empty folder takes the place of the system settings, so the machine's own do not reach
    // the child.
    QDir().mkpath(dir.filePath(QStringLiteral("xdg")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), dir.filePath(QStringLiteral("xdg")));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The current folder may be one "nobody" cannot enter.
    child.setWorkingDirectory(QStringLiteral("/"));
    // Changing the user id alone would leave root's groups, and the access they give, in place.
    // setpriv then becomes the suite, so the exit code read below is the suite's own.
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), copy, filter});
    const bool finished = child.waitForFinished(120000);
    const QString output = QString::fromUtf8(child.readAll());
    // Without gtest's first line the suite never started: setpriv itself was refused (no CAP_SETUID, say).
    if (finished && !output.contains(QStringLiteral("[==========]")))
        return {false, "running as root, and setpriv could not start the suite as nobody:\n" + output.toStdString()};
    // The order matters: a skipped test also exits with 0, and so does a filter that matches no
    // test. Only the line saying that one test passed shows that the body ran.
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        ADD_FAILURE() << "as nobody:\n" << output.toStdString();
    else if (output.contains(QStringLiteral("[  SKIPPED ]")))
        return {false, "skipped as nobody:\n" + output.toStdString()};
    else if (!output.contains(QStringLiteral("[  PASSED  ] 1 test")))
        ADD_FAILURE() << "the test did not run as nobody:\n" << output.toStdString();
    // Reached after a pass and after a recorded failure alike: the child has had its turn, so the
    // caller must not run the body as root.
    return {false, {}};
}
