// TPlayer and the player's side: a records window of its own, the name prompt answered from standard input.
#include "tests/records/table_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/stat.h>

#include "app/class_table.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "records/table_lock.h"
#include "core/modal.h"
#include "records/table_store.h"
#include "tests/support/private_home.h"
#include "tests/support/table_waits.h"

namespace {

// Lets a test run further copies of its own program as separate processes that share one table.
// TPlayer starts the executable again with the current test as its filter and passes the role,
// table path and limits in environment variables; in the child, IsPlayer() is then true and Play()
// picks the work. The two sides talk by lines: the child prints through Say(), WaitFor() looks for
// those lines, and Type() answers on the child's standard input. Finish() closes that input and
// judges the exit.
const char* const RoleVariable = "ZELMAR_TABLE_PLAYER";

// The player's standard output is a pipe and would be buffered; without the flush the test might
// not see the line until the player ends. The prefix sets these lines apart from the test
// program's other output.
void Say(const std::string& line)
{
    std::printf("player: %s\n", line.c_str());
    std::fflush(stdout);
}

std::string ReadLine()
{
    std::string line;
    std::getline(std::cin, line);
    return line;
}

// Answers the prompt from standard input and reports every message it was shown.
class TAnswering : public ModalRunner {
public:
    // The prompt is announced before the name is read, so the test can keep the player at its open
    // prompt for as long as it needs and then type. Any other dialog is accepted without a word.
    int Run(QDialog& dialog) override
    {
        if (auto* names = dynamic_cast<TNameForm*>(&dialog)) {
            Say("prompt");
            names->NameEdit->setText(QString::fromStdString(ReadLine()));
        } else if (const auto* box = dynamic_cast<QMessageBox*>(&dialog)) {
            Say("told " + box->windowTitle().toStdString() + ": " + box->text().toStdString());
        }
        return mrOk;
    }
};

TLockLimits Limits()
{
    TLockLimits limits;
    limits.Wait = std::chrono::milliseconds(qEnvironmentVariableIntValue("ZELMAR_TABLE_WAIT_MS"));
    return limits;
}

// The peak of this process's memory, in kilobytes, since it started or since the last ResetPeak().
long PeakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line such as "VmHWM:  12345 kB" gives 12345: the label is cut off, the blanks are trimmed
    // and the unit is split away.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
}

// Makes the peak what the process holds now, so that the next PeakKib() measures from here.
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void AddOne()
{
    TAnswering answering;
    SetModalRunner(&answering);
    TRecordForm form;
    const QString table = qEnvironmentVariable("ZELMAR_TABLE_PATH");
    if (table.isEmpty())
        form.SetRecordPlaceSource([] { return ProgramRecordPlace(true); });
    else if (qEnvironmentVariableIsSet("ZELMAR_TABLE_CLASS"))
        form.SetRecordPlace(ClassRecordPlace(table));
    else
        form.SetRecordPath(table);
    form.SetLockLimits(Limits());
    // Measuring starts here, so building the window does not count. The time taken includes
    // waiting for the lock and for the typed name.
    ResetPeak();
    const long before = PeakKib();
    QElapsedTimer took;
    took.start();
    AddResultAndWait(form, qEnvironmentVariableIntValue("ZELMAR_TABLE_SCORE"));
    const qint64 ms = took.elapsed();
    const long grew = PeakKib() - before;
    // The runner is a local of this function, so the pointer to it must not stay in use.
    SetModalRunner(nullptr);
    Say("done " + std::to_string(ms) + " " + std::to_string(grew));
}

void Burst()
{
    const int updates = qEnvironmentVariableIntValue("ZELMAR_TABLE_UPDATES");
    const std::string tag = qgetenv("ZELMAR_TABLE_TAG").toStdString();
    const TRecordPlace place{qEnvironmentVariable("ZELMAR_TABLE_PATH"), {}, false};
    // A starting gate: the test can wait until several players are ready and then release them one
    // right after another.
    Say("ready");
    ReadLine();
    int lost = 0;
    for (int i = 0; i < updates; ++i) {
        // Tag A and i = 3 give "A 3", so players with different tags write lines that can be told
        // apart.
        const std::string line = tag + " " + std::to_string(i);
        const TTableOutcome out = UpdateRecordTable(place, [&line](TRecordLines& lines) {
            lines.push_back(line);
            return true;
        }, nullptr, Limits());
        lost += out.Trouble.has_value();
    }
    Say("done " + std::to_string(lost));
}

void Hold(bool shared)
{
    TTableLock lock(std::chrono::steady_clock::now() + Limits().Wait);
    const TTableTrouble trouble =
        lock.Take(QFile::encodeName(qEnvironmentVariable("ZELMAR_TABLE_PATH")).toStdString(), {}, shared);
    Say(trouble ? "refused" : "held");
    // A lock that was taken lasts as long as this loop, which ends when the test closes the
    // player's input; lines typed meanwhile are ignored.
    while (std::cin && !std::cin.eof())
        ReadLine();
}

} // namespace

bool IsPlayer() { return qEnvironmentVariableIsSet(RoleVariable); }

// Any role other than hold, readhold and burst adds one result.
void Play()
{
    const QByteArray role = qgetenv(RoleVariable);
    if (role == "hold" || role == "readhold")
        Hold(role == "readhold");
    else if (role == "burst")
        Burst();
    else
        AddOne();
}

QString RunnableByNobody(const QTemporaryDir& dir)
{
    const QString copy = dir.filePath(QStringLiteral("player"));
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    // The folder's permissions come last: they take away the owner's right to write, which making
    // the copy needs. They are needed because a temporary folder starts out open to its owner
    // alone. Any failed step gives an empty path.
    const bool made = QFile::copy(QCoreApplication::applicationFilePath(), copy) &&
                      QFile::setPermissions(copy, everyone) && QFile::setPermissions(dir.path(), everyone);
    return made ? copy : QString();
}

TPlayer::TPlayer(const TPlayerPart& part, const QProcessEnvironment& base, const std::optional<TPlayerUser>& user)
    : FOwn(SharedTemporaryTemplate())
{
    QProcessEnvironment env = base;
    const QProcessEnvironment mine = QProcessEnvironment::systemEnvironment();
    QProcessEnvironment own;
    UsePrivateHome(own, FOwn.path());
    // A value that base shares with the test's own environment is replaced by the private one; a
    // value the test chose is kept.
    for (const QString& name : {QStringLiteral("HOME"), QStringLiteral("XDG_CONFIG_DIRS")}) {
        if (env.value(name) == mine.value(name))
            env.insert(name, own.value(name));
    }
    if (user) {
        UseCopiesAnotherUserCanRead(env, FOwn);
        ::chmod(QFile::encodeName(FOwn.filePath(QStringLiteral("home"))).constData(), 0777);
    }
    env.insert(QString::fromLatin1(RoleVariable), QString::fromLatin1(part.Role));
    env.insert(QStringLiteral("ZELMAR_TABLE_PATH"), part.Table);
    env.insert(QStringLiteral("ZELMAR_TABLE_SCORE"), QString::number(part.Score));
    env.insert(QStringLiteral("ZELMAR_TABLE_WAIT_MS"), QString::number(part.LockWaitMs));
    env.insert(QStringLiteral("ZELMAR_TABLE_UPDATES"), QString::number(part.Updates));
    env.insert(QStringLiteral("ZELMAR_TABLE_TAG"), QString::fromLatin1(part.Tag));
    if (part.ClassTable)
        env.insert(QStringLiteral("ZELMAR_TABLE_CLASS"), QStringLiteral("1"));
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // There is a current test only while one runs, so a player has to be made inside a test. The
    // filter makes the child run that same test and no other.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test.test_suite_name()),
                                                                      QString::fromUtf8(test.name()));
    if (!user) {
        FProcess.start(QCoreApplication::applicationFilePath(), {filter});
        return;
    }
    QString runnable = user->Runnable;
    if (runnable.isEmpty()) {
        FCopyDir = std::make_unique<QTemporaryDir>(SharedTemporaryTemplate());
        runnable = RunnableByNobody(*FCopyDir);
    }
    // setpriv turns into the runnable by exec, so the process id stays the player's and Signal()
    // and Kill() reach it. With a new group it must also be told what becomes of the extra groups.
    QStringList arguments{QStringLiteral("--reuid=") + user->Name, QStringLiteral("--regid=") + user->Group};
    arguments << (user->Groups.isEmpty() ? QStringLiteral("--clear-groups") : QStringLiteral("--groups=") + user->Groups);
    arguments << runnable << filter;
    // The test's current folder may be closed to the other user.
    FProcess.setWorkingDirectory(QStringLiteral("/"));
    FProcess.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")), arguments);
}

TPlayer::~TPlayer()
{
    if (FProcess.state() != QProcess::NotRunning)
        Kill();
}

// Words match as prefixes: "done" finds "player: done 35 120" and leaves "35 120" in FSaid. Lines
// passed over are dropped from FPending, so waits must follow the order in which the player
// speaks; lines after the match stay for the next wait.
bool TPlayer::WaitFor(const QByteArray& word, int timeoutMs)
{
    const QByteArray mark = "player: " + word;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        qsizetype end = FPending.indexOf('\n');
        while (end >= 0) {
            const QByteArray line = FPending.left(end);
            FPending.remove(0, end + 1);
            if (line.startsWith(mark)) {
                FSaid = line.mid(mark.size()).trimmed();
                return true;
            }
            end = FPending.indexOf('\n');
        }
        // The player has ended and its complete lines have been searched, so waiting longer would
        // bring nothing.
        if (FProcess.state() == QProcess::NotRunning && FProcess.bytesAvailable() == 0)
            return false;
        FProcess.waitForReadyRead(100);
        const QByteArray got = FProcess.readAllStandardOutput();
        FAll += got;
        FPending += got;
    }
    return false;
}

void TPlayer::Type(const QByteArray& line)
{
    FProcess.write(line + '\n');
    // QProcess writes only from its event loop or a wait: without this, players waiting together would
    // each get their line only when the test next waits on them.
    FProcess.waitForBytesWritten(60000);
}

bool TPlayer::Finish(int timeoutMs)
{
    // Closing the input ends a holding player and gives an open prompt an empty name. The exit
    // code carries the child's own verdict back, so the test must check the returned value.
    FProcess.closeWriteChannel();
    const bool ended = FProcess.waitForFinished(timeoutMs);
    FAll += FProcess.readAllStandardOutput();
    return ended && FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
}

void TPlayer::Signal(int signal) { ::kill(static_cast<pid_t>(FProcess.processId()), signal); }

// The player gets no chance to tidy up, and the wait lets it be gone before the test looks at what
// it left.
void TPlayer::Kill()
{
    FProcess.kill();
    FProcess.waitForFinished(60000);
}
