// The version caption: the record in the executable, and the rule for a missing or empty version text.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/game_caption.h"
#include "app/version_info.h"

namespace {

// Each test hands a file path to CaptionWithVersion and compares the caption that comes back. The
// path leads to the built program, to a copy of /bin/true that objcopy has given a .zelmar_version
// section, or to something that holds no such record. Where no version can be had, the expected
// answer is this bare caption.
const QString Caption = QStringLiteral("Zelmar");

// An executable like /bin/true carrying the given version record.
QString CraftExecutable(const QTemporaryDir& dir, const QByteArray& record)
{
    // Both names are fixed, so a second call with the same folder overwrites the record and the
    // executable of the first; use a returned path before crafting the next.
    const QString recordFile = dir.filePath(QStringLiteral("record"));
    const QString out = dir.filePath(QStringLiteral("crafted"));
    QFile file(recordFile);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(record);
    // Objcopy is a separate process: unless the buffered bytes are flushed by closing, it could
    // read an empty record.
    file.close();
    QProcess objcopy;
    objcopy.start(QStringLiteral("objcopy"), {QStringLiteral("--add-section"),
                                             QStringLiteral(".zelmar_version=") + recordFile,
                                             QStringLiteral("/bin/true"), out});
    EXPECT_TRUE(objcopy.waitForFinished(60000)) << "objcopy from binutils crafts the records";
    EXPECT_EQ(objcopy.exitCode(), 0);
    return out;
}

TEST(VersionCaption, TheBuiltExecutableCarriesItsVersion)
{
    EXPECT_EQ(CaptionWithVersion(Caption, QStringLiteral(ZELMAR_EXECUTABLE)).toStdString(),
              "Zelmar. Версия 1.0.1.47");
}

TEST(VersionCaption, CraftedRecords)
{
    struct Case {
        const char* record;
        const char* caption;
    };
    // An empty or absent FileVersion falls back to the number pairs: 2.3 and 4.65535 give
    // 2.3.4.65535. With two translations the first listed decides, so 040904B0 yields "first"
    // although the 041904E3 line stands earlier.
    const Case cases[] = {
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=1.0\nFileVersionLS=1.47\nTranslation=041904E3\n"
         "041904E3.FileVersion=1.0.1.47\nEND\n",
         "Zelmar. Версия 1.0.1.47"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=1.0\nFileVersionLS=1.47\nTranslation=041904E3\n"
         "041904E3.FileVersion=\nEND\n",
         "Zelmar. Версия 1.0.1.47"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=2.3\nFileVersionLS=4.65535\nTranslation=041904E3\nEND\n",
         "Zelmar. Версия 2.3.4.65535"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=1.0\nFileVersionLS=1.47\nTranslation=040904B0,041904E3\n"
         "041904E3.FileVersion=9.9\n040904B0.FileVersion=first\nEND\n",
         "Zelmar. Версия first"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=1.0\nFileVersionLS=1.47\n041904E3.FileVersion=1.0", "Zelmar"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=1.0\nEND\n", "Zelmar"},
        {"ZELMAR-VERSION-RECORD\nFileVersionMS=70000.0\nFileVersionLS=1.47\nEND\n", "Zelmar"},
        {"something else entirely", "Zelmar"},
        {"", "Zelmar"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases)
        EXPECT_EQ(CaptionWithVersion(Caption, CraftExecutable(dir, c.record)).toStdString(), c.caption)
            << c.record;
}

TEST(VersionCaption, NoRecordOrNoFileLeavesTheCaption)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("\x7f" "ELF garbage that is far too short");
    junk.close();
    // The four paths fail at different depths: a whole executable without the section, no file,
    // ELF magic with no complete header behind it, and a folder.
    for (const QString& file : {QStringLiteral("/bin/true"), dir.filePath(QStringLiteral("missing")), junk.fileName(),
                                dir.path()})
        EXPECT_EQ(CaptionWithVersion(Caption, file), Caption) << file.toStdString();
}

} // namespace
