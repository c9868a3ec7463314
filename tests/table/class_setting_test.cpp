// The class table setting: a Zelmar.conf that is no regular file is left out, said on standard error, and never waited on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include "app/class_table.h"
#include "tests/table/table_support.h"
#include "tests/support/native_path.h"

namespace {

// What the call wrote on standard error.
class CapturedStderr {
public:
    // The duplicate descriptor keeps the real standard error reachable while descriptor 2 points
    // at the temporary file, so that Restore can put it back.
    CapturedStderr() : FSaved(::dup(2))
    {
        FFile.open();
        // Text that stdio still holds belongs to the real standard error, so it is flushed out
        // before descriptor 2 changes its target.
        std::fflush(stderr);
        ::dup2(FFile.handle(), 2);
    }
    // Covers a test body left early by a failed ASSERT; after Text() it does nothing.
    ~CapturedStderr() { Restore(); }
    QByteArray Text()
    {
        // Ends the capture first: the flush in Restore sends buffered text into the file before it
        // is read from its start. Whatever is written later goes to the real standard error.
        Restore();
        FFile.seek(0);
        return FFile.readAll();
    }

private:
    void Restore()
    {
        if (FSaved < 0)
            return;
        std::fflush(stderr);
        ::dup2(FSaved, 2);
        ::close(FSaved);
        // Marks the descriptor as given back, so the destructor after Text() neither closes it
        // again nor redirects a second time.
        FSaved = -1;
    }

    QTemporaryFile FFile;
    int FSaved;
};

} // namespace

TEST(ClassSetting, ASettingsFileThatIsNoRegularFileIsLeftOutWithOneLineAndNeverWaitedOn)
{
    using Plant = std::function<void(const QString& path)>;
    const struct {
        const char* what;
        // An ASSERT inside one of these lambdas returns from the lambda alone; the case still goes
        // on after it has recorded the failure.
        Plant plant;
        bool leftOut;
    } cases[] = {
        {"a regular file", [](const QString& path) { WriteBytes(path, "[Other]\nKey=1\n"); }, false},
        {"a pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(Path8(path).c_str(), 0644), 0); }, true},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }, true},
        {"a link to /dev/zero", [](const QString& path) { ASSERT_EQ(::symlink("/dev/zero", Path8(path).c_str()), 0); }, true},
        {"a sparse file of 2 GiB", [](const QString& path) {
             // Resizing sets the length to 2 << 30 = 2147483648 bytes without writing them, so the
             // case costs next to no disk space.
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(qint64{2} << 30));
         }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir settings;
        ASSERT_TRUE(QDir(settings.path()).mkdir(QStringLiteral("Zelmar")));
        const QString own = settings.filePath(QStringLiteral("Zelmar/Zelmar.conf"));
        c.plant(own);
        // The organization's file, read after the program's own, names the class table.
        WriteBytes(settings.filePath(QStringLiteral("Zelmar.conf")), "[Records]\nTable=/srv/class/zelmar.dat\n");
        const QByteArray dirs = QFile::encodeName(settings.path());
        ScopedEnv configDirs("XDG_CONFIG_DIRS", &dirs);

        CapturedStderr captured;
        // The lookup runs on its own thread, so that a read blocked on the pipe shows up as a
        // timeout here instead of hanging the test.
        std::future<QString> place = std::async(std::launch::async, [] { return ProgramRecordPlace(true).Path; });
        if (place.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            ADD_FAILURE() << "the game waits on the settings file";
            // A writer that comes and goes lets a reader blocked on the pipe go on.
            ::close(::open(Path8(own).c_str(), O_WRONLY | O_NONBLOCK));
        }
        // The same path is expected in every case: a left-out program file must not keep the
        // organization's file from being read.
        EXPECT_EQ(place.get(), QStringLiteral("/srv/class/zelmar.dat"));
        const QList<QByteArray> lines = captured.Text().split('\n');
        QList<QByteArray> said;
        // Only lines that start with the program's prefix count, so messages from elsewhere in the
        // process do not upset the number.
        for (const QByteArray& line : lines) {
            if (line.startsWith("zelmar:"))
                said << line;
        }
        if (c.leftOut) {
            EXPECT_EQ(said.size(), 1);
            EXPECT_TRUE(!said.isEmpty() && said.front().contains(QFile::encodeName(own))) << said.join('\n').toStdString();
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join('\n').toStdString();
        }
    }
}
