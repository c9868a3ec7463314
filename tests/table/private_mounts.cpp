// RunInPrivateMounts: the re-run of one test under unshare, marked by a variable so that it runs only once.
#include "tests/table/private_mounts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Set only in the environment of the child; its value also tells the child which kind of namespace
// it got, "root" or "user".
const char* const InsideVariable = "ZELMAR_PRIVATE_MOUNTS";

} // namespace

PrivateMountsRun RunInPrivateMounts()
{
    // In the child, any value means that the body runs here, and only "root" sets RealRoot.
    // Without this early return the child would start a child of its own, and so on.
    const QByteArray inside = qgetenv(InsideVariable);
    if (!inside.isEmpty())
        return {true, inside == "root", {}};
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return {false, false, "unshare (util-linux) is missing to make a mount namespace"};
    const bool root = ::geteuid() == 0;
    // There is a current test only while one runs, so this function has to be called from a test's
    // body.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test.test_suite_name()),
                                                                      QString::fromUtf8(test.name()));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(InsideVariable), root ? QStringLiteral("root") : QStringLiteral("user"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Private propagation keeps the child's mounts from showing up in the namespace it came from.
    QStringList arguments{QStringLiteral("--mount"), QStringLiteral("--propagation=private")};
    if (!root)
        arguments.prepend(QStringLiteral("--map-root-user"));
    // unshare takes its own options first, then the program and that program's arguments; hence
    // --map-root-user is prepended above, and the filter comes last.
    arguments << QCoreApplication::applicationFilePath() << filter;
    child.start(unshare, arguments);
    // Also false when unshare could not be started or is still running after two minutes; both
    // then count as a failure below, not as a skip.
    const bool finished = child.waitForFinished(120000);
    const QString output = QString::fromUtf8(child.readAll());
    // Without gtest's first line the suite never started: the namespace was refused.
    if (finished && !output.contains(QStringLiteral("[==========]")))
        return {false, false, "no mount namespace could be made (" + std::string(root ? "unshare -m" : "unshare -rm") +
                                  "):\n" + output.toStdString()};
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        ADD_FAILURE() << "in a mount namespace of its own:\n" << output.toStdString();
    else if (output.contains(QStringLiteral("[  SKIPPED ]")))
        return {false, false, "skipped in a mount namespace of its own:\n" + output.toStdString()};
    // Reached after a pass and after a recorded failure alike: Here is false and there is no skip
    // reason, so IN_PRIVATE_MOUNTS returns from the calling test without running its body in this
    // process.
    return {false, false, {}};
}
