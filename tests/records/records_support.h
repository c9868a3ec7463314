// Helpers of the record tests: a temporary folder for the table, raw and scrambled file access, readable lines.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <string>

#include "records/codepage.h"
#include "records/table_store.h"
#include "app/name_form.h"
#include "records/not_kept.h"
#include "records/record_file.h"
#include "tests/support/scripted.h"

// Reads a whole file as bytes; empty when it cannot be read.
inline std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return std::string(data.constData(), static_cast<size_t>(data.size()));
}

inline void WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

inline std::string Scrambled(std::string text)
{
    Scramble(text);
    return text;
}

// Lines as the player reads them.
inline QStringList Readable(const TRecordLines& lines)
{
    QStringList result;
    for (const std::string_view line : lines)
        result << DecodeCp1251(line);
    return result;
}

inline std::string Cp1251(const QString& text) { return EncodeCp1251(text); }

// Answers the message that a result was not kept, keeping its sentence; fails on any other window.
inline ScriptedModalRunner::Answer Told(QString& sentence)
{
    return [&sentence](QDialog& dialog) {
        const auto* box = dynamic_cast<QMessageBox*>(&dialog);
        if (!box) {
            ADD_FAILURE() << "expected the message, got " << dialog.windowTitle().toStdString();
            return mrOk;
        }
        EXPECT_EQ(box->windowTitle(), NotKeptCaption());
        sentence = box->text();
        return mrOk;
    };
}

// Answers the name prompt with this name; fails on any other window.
inline ScriptedModalRunner::Answer TypedName(const QString& name)
{
    return [name](QDialog& dialog) {
        auto* form = dynamic_cast<TNameForm*>(&dialog);
        if (!form) {
            const auto* box = dynamic_cast<QMessageBox*>(&dialog);
            ADD_FAILURE() << "expected the name prompt, got " << dialog.windowTitle().toStdString() << ": "
                          << (box ? box->text().toStdString() : std::string());
            return mrOk;
        }
        form->NameEdit->setText(name);
        return mrOk;
    };
}

// Keeps files from growing past a size for one scope, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FSaved);
        FHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = FSaved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FSaved);
        std::signal(SIGXFSZ, FHandler);
    }

private:
    rlimit FSaved{};
    void (*FHandler)(int) = nullptr;
};

// Sets an environment variable for one scope, or removes it when given no value.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray* value) : FName(name), FHad(qEnvironmentVariableIsSet(name))
    {
        FOld = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    bool FHad;
    QByteArray FOld;
};

// A fresh folder holding (or not yet holding) the table file.
class RecordFolder : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Dir.isValid()); }

    QString Path() const { return Dir.filePath(QStringLiteral("zelmar.dat")); }
    // Stores the table text as the game stores it.
    void WriteText(const std::string& text) { WriteBytes(Path(), Scrambled(text)); }
    void WriteLines(const TRecordLines& lines) { WriteText(JoinRecords(lines)); }
    // The table text the file holds now.
    std::string FileText() const { return Scrambled(ReadBytes(Path())); }

    QTemporaryDir Dir;
};
