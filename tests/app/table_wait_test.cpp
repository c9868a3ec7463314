// While another game holds the record table, the game waits for it on a worker: every window is still drawn,
// takes no input, shows a busy pointer, and no game timer moves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <fcntl.h>
#include <unistd.h>

#include "app/main_form.h"
#include "app/record_form.h"
#include "records/record_file.h"
#include "records/table_store.h"
#include "tests/support/scripted.h"

namespace {

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

TEST(TableWait, TheWindowsAreDrawnButTakeNoInputUntilTheTableIsFree)
{
    ScriptedWorld world;
    QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("zelmar.dat"));
    ASSERT_TRUE(SaveRecordFile(table, DefaultRecords()));
    // Another game's hold: a lock on an open file description of its own.
    int other = ::open(QFile::encodeName(table).constData(), O_RDWR | O_CLOEXEC);
    struct flock whole {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &whole), 0);

    TMainForm form;
    TRecordForm& records = form.Windows().Records();
    form.Keeper().SetPath(table);
    form.Keeper().SetLockLimits({std::chrono::milliseconds(60000)});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    PaintCount paints(*form.BoardView);
    form.ScoreBtn->click();

    EXPECT_FALSE(form.isEnabled()) << "input is ignored";
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    EXPECT_TRUE(form.Game().Paused()) << "no game timer moves";
    const int before = paints.Paints;
    form.BoardView->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Paints > before; }, 60000)) << "the board is drawn meanwhile";
    EXPECT_FALSE(records.isVisible()) << "still waiting for the table";

    ::close(other); // the other game lets go
    ASSERT_TRUE(QTest::qWaitFor([&] { return records.isVisible(); }, 60000));
    EXPECT_TRUE(form.isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(world.Modal.Shown(), 0) << "nothing to tell: the table was had in the end";
    records.close();
    EXPECT_FALSE(form.Game().Paused());
}

} // namespace
