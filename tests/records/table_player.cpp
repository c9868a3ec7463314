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
#include <cstdio>
#include <iostream>
#include <string>

#include "app/class_table.h"
#include "app/name_form.h"
#include "app/record_form.h"
#include "records/table_lock.h"
#include "core/modal.h"

namespace {

const char* const RoleVariable = "ZELMAR_TABLE_PLAYER";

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

void AddOne()
{
    TAnswering answering;
    SetModalRunner(&answering);
    TRecordForm form;
    const QString table = qEnvironmentVariable("ZELMAR_TABLE_PATH");
    if (table.isEmpty())
        form.SetRecordPlaceSource([] { return ProgramRecordPlace(true); });
    else
        form.SetRecordPath(table);
    form.SetLockLimits(Limits());
    form.AddResult(qEnvironmentVariableIntValue("ZELMAR_TABLE_SCORE"));
    SetModalRunner(nullptr);
    Say("done");
}

void Hold()
{
    const QFileInfo table(qEnvironmentVariable("ZELMAR_TABLE_PATH"));
    TTableFolder folder;
    if (!folder.Open(table.absolutePath()))
        return Say("no folder");
    TTableLock lock(folder, table.absolutePath(), QFile::encodeName(table.fileName()).toStdString(), Limits());
    const TTableTrouble trouble = lock.Take();
    Say(trouble ? "refused" : "held");
    while (std::cin && !std::cin.eof())
        ReadLine();
}

} // namespace

bool IsPlayer() { return qEnvironmentVariableIsSet(RoleVariable); }

void Play()
{
    if (qgetenv(RoleVariable) == "hold")
        Hold();
    else
        AddOne();
}

QString RunnableByNobody(const QTemporaryDir& dir)
{
    const QString copy = dir.filePath(QStringLiteral("player"));
    const auto everyone = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
    const bool made = QFile::copy(QCoreApplication::applicationFilePath(), copy) &&
                      QFile::setPermissions(copy, everyone) && QFile::setPermissions(dir.path(), everyone);
    return made ? copy : QString();
}

TPlayer::TPlayer(const TPlayerPart& part, const QProcessEnvironment& base, bool asNobody)
{
    QProcessEnvironment env = base;
    env.insert(QString::fromLatin1(RoleVariable), QString::fromLatin1(part.Role));
    env.insert(QStringLiteral("ZELMAR_TABLE_PATH"), part.Table);
    env.insert(QStringLiteral("ZELMAR_TABLE_SCORE"), QString::number(part.Score));
    env.insert(QStringLiteral("ZELMAR_TABLE_WAIT_MS"), QString::number(part.LockWaitMs));
    FProcess.setProcessEnvironment(env);
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(QString::fromUtf8(test.test_suite_name()),
                                                                      QString::fromUtf8(test.name()));
    if (!asNobody) {
        FProcess.start(QCoreApplication::applicationFilePath(), {filter});
        return;
    }
    FCopyDir = std::make_unique<QTemporaryDir>();
    FProcess.setWorkingDirectory(QStringLiteral("/"));
    FProcess.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                   {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                    RunnableByNobody(*FCopyDir), filter});
}

TPlayer::~TPlayer()
{
    if (FProcess.state() != QProcess::NotRunning)
        Kill();
}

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
        if (FProcess.state() == QProcess::NotRunning && FProcess.bytesAvailable() == 0)
            return false;
        FProcess.waitForReadyRead(100);
        const QByteArray got = FProcess.readAllStandardOutput();
        FAll += got;
        FPending += got;
    }
    return false;
}

void TPlayer::Type(const QByteArray& name) { FProcess.write(name + '\n'); }

bool TPlayer::Finish(int timeoutMs)
{
    FProcess.closeWriteChannel();
    const bool ended = FProcess.waitForFinished(timeoutMs);
    FAll += FProcess.readAllStandardOutput();
    return ended && FProcess.exitStatus() == QProcess::NormalExit && FProcess.exitCode() == 0;
}

void TPlayer::Kill()
{
    FProcess.kill();
    FProcess.waitForFinished(60000);
}
